// Fortumo's payment has ended: "kEventTypeFortumoOnFinishPay" on
// kzq::FortumoPurchaseHelper, with the callback's values in its order.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeFortumoOnFinishPay = "kEventTypeFortumoOnFinishPay";

class FortumoOnFinishPayEvent : public WEvent {
public:
    FortumoOnFinishPayEvent() : WEvent(kEventTypeFortumoOnFinishPay) {}

    // 0: paid; any other value is a failure.
    int32_t status = 0;
    std::string paymentCode;
    // All 64 bits of Fortumo's message id.
    int64_t messageId = 0;
    // The callback's fourth value, which the shop does not read.
    std::string extra;
    std::string price;
    std::string currency;
    // The coins the payment buys, in whole coins, as text.
    std::string creditAmount;
    std::string creditName;
};

}  // namespace kzq
