// The front end of MOL's web payment: opens the payment page the game server
// named in a web view of the Java class "kzq/mol/MOLPay", whose end comes back
// as "kEventTypeMOLOnFinishPay" on this object (on the game thread). Without the
// Java side nothing opens and no event ever comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/MOLOnFinishPayEvent.h"

namespace kzq {

class MOLPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static MOLPurchaseHelper* getInstance();

    // Opens paymentUrl in a web view of width x height pixels; MOL comes back
    // to returnUrl at the end of the payment paymentId.
    void openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                     const std::string& paymentId);

    // Called by the native only: dispatches "kEventTypeMOLOnFinishPay".
    void onFinishPay(bool failed, const std::string& paymentId);

private:
    MOLPurchaseHelper() = default;
};

}  // namespace kzq
