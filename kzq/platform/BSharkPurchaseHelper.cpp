/*
 * Passes SMS payment requests to the Android bridge and dispatches the answers as events to this
 * object's listeners.
 */
#include "kzq/platform/BSharkPurchaseHelper.h"

#include "kzq/android/BSPayBridge.h"

namespace kzq {

BSharkPurchaseHelper* BSharkPurchaseHelper::getInstance() {
    static BSharkPurchaseHelper instance;
    return &instance;
}

void BSharkPurchaseHelper::init(const std::string& appId, const std::string& appKey) {
    kzq_android_bspay_init(appId, appKey);
}

void BSharkPurchaseHelper::pay(const std::string& requestPrice) { kzq_android_bspay_pay(requestPrice); }

void BSharkPurchaseHelper::getPayInfo() { kzq_android_bspay_getPayInfo(); }

void BSharkPurchaseHelper::onFinishPay(const std::string& result, const std::string& orderId,
                                       const std::string& extra) {
    // The event refers to the caller's strings without copying them, so dispatch has to finish
    // before this method returns, and listeners copy what they keep.
    BSharkOnFinishPayEvent event(result, orderId, extra);
    dispatchEvent(&event);
}

void BSharkPurchaseHelper::onGetPayInfo(const BSPayInfo* info) {
    BSharkOnGetPayInfoEvent event(info);
    dispatchEvent(&event);
}

}  // namespace kzq
