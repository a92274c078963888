// China Mobile's billing has charged, or failed to charge, a billing point:
// "kEventTypeCMGCBillingResult" on kzq::CMGCPurchaseHelper.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeCMGCBillingResult = "kEventTypeCMGCBillingResult";

class CMGCBillingResultEvent : public WEvent {
public:
    CMGCBillingResultEvent(int32_t result, std::string text)
        : WEvent(kEventTypeCMGCBillingResult), result(result), text(std::move(text)) {}

    // 0: charged; any other value is a failure.
    int32_t result;
    // The callback's string.
    std::string text;
};

}  // namespace kzq
