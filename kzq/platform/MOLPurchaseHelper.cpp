/*
 * Passes payment requests straight to the Java bridge and turns its answer into an event for this
 * object's listeners.
 */
#include "kzq/platform/MOLPurchaseHelper.h"

#include "kzq/android/MOLPayBridge.h"

namespace kzq {

MOLPurchaseHelper* MOLPurchaseHelper::getInstance() {
    static MOLPurchaseHelper instance;
    return &instance;
}

void MOLPurchaseHelper::openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId) {
    kzq_android_molpay_openWebView(width, height, paymentUrl, returnUrl, paymentId);
}

void MOLPurchaseHelper::onFinishPay(bool failed, const std::string& paymentId) {
    // The event lives on the stack, so a listener must copy what it needs before returning.
    MOLOnFinishPayEvent event(failed, paymentId);
    dispatchEvent(&event);
}

}  // namespace kzq
