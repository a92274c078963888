// BShark's pay information has arrived: "kEventTypeBSharkOnGetPayInfo" on
// kzq::BSharkPurchaseHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

struct BSPayInfo;

constexpr const char* kEventTypeBSharkOnGetPayInfo = "kEventTypeBSharkOnGetPayInfo";

class BSharkOnGetPayInfoEvent : public WEvent {
public:
    explicit BSharkOnGetPayInfoEvent(const BSPayInfo* info) : WEvent(kEventTypeBSharkOnGetPayInfo), info(info) {}

    // Valid during the dispatch only; null when the Java side passed none.
    const BSPayInfo* info;
};

}  // namespace kzq
