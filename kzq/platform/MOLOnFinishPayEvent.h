// MOL's payment page has reported the end of a payment:
// "kEventTypeMOLOnFinishPay" on kzq::MOLPurchaseHelper.
#pragma once

#include <string>
#include <utility>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeMOLOnFinishPay = "kEventTypeMOLOnFinishPay";

class MOLOnFinishPayEvent : public WEvent {
public:
    MOLOnFinishPayEvent(bool failed, std::string paymentId)
        : WEvent(kEventTypeMOLOnFinishPay), failed(failed), paymentId(std::move(paymentId)) {}

    // True when the payment did not complete.
    bool failed;
    // The payment the page was opened for.
    std::string paymentId;
};

}  // namespace kzq
