// One BShark SMS payment has ended: "kEventTypeBSharkOnFinishPay" on
// kzq::BSharkPurchaseHelper.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeBSharkOnFinishPay = "kEventTypeBSharkOnFinishPay";

class BSharkOnFinishPayEvent : public WEvent {
public:
    BSharkOnFinishPayEvent(const std::string& result, const std::string& orderId, const std::string& extra)
        : WEvent(kEventTypeBSharkOnFinishPay), result(result), orderId(orderId), extra(extra) {}

    // The native's copies, valid during the dispatch only. "00" means paid.
    const std::string& result;
    const std::string& orderId;
    // The callback's third value, which the shop does not read.
    const std::string& extra;
};

}  // namespace kzq
