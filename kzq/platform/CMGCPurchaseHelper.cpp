/*
 * Passes billing calls straight to the Android bridge and turns the result of a charge into an
 * event for this object's listeners.
 */
#include "kzq/platform/CMGCPurchaseHelper.h"

#include "kzq/android/CMGCBillingBridge.h"

namespace kzq {

CMGCPurchaseHelper* CMGCPurchaseHelper::getInstance() {
    static CMGCPurchaseHelper instance;
    return &instance;
}

void CMGCPurchaseHelper::init() { kzq_android_cmgc_billing_init(); }

void CMGCPurchaseHelper::doBilling(bool useSms, bool isRepeated, const std::string& billingIndex) {
    kzq_android_cmgc_billing_doBilling(useSms, isRepeated, billingIndex);
}

bool CMGCPurchaseHelper::getActivateFlag(const std::string& billingIndex) {
    return kzq_android_cmgc_billing_getActivateFlag(billingIndex);
}

bool CMGCPurchaseHelper::isMusicEnabled() { return kzq_android_cmgc_billing_isMusicEnabled(); }

void CMGCPurchaseHelper::onBillingResult(int32_t result, const std::string& text) {
    // The event lives on the stack, so a listener must not keep its pointer once this call has
    // returned.
    CMGCBillingResultEvent event(result, text);
    dispatchEvent(&event);
}

}  // namespace kzq
