/*
 * Passes the game's calls straight to the Java bridge functions and turns the Java side's
 * callbacks into events dispatched on the single instance, so listeners belong on what getInstance
 * returns.
 */
#include "kzq/platform/TapjoyHelper.h"

#include "kzq/android/TapjoyBridge.h"

namespace kzq {

TapjoyHelper* TapjoyHelper::getInstance() {
    static TapjoyHelper instance;
    return &instance;
}

void TapjoyHelper::connect(const std::string& appId, const std::string& secretKey) {
    kzq_android_tapjoy_connect(appId, secretKey);
}

void TapjoyHelper::enableLogging(bool enable) { kzq_android_tapjoy_enableLogging(enable); }

void TapjoyHelper::setUserId(const std::string& userId) { kzq_android_tapjoy_setUserId(userId); }

void TapjoyHelper::showOffers() { kzq_android_tapjoy_showOffers(); }

void TapjoyHelper::onConnectSuccess() { dispatchEvent(kEventTypeTapjoyConnectSuccess); }

void TapjoyHelper::onConnectFailed() { dispatchEvent(kEventTypeTapjoyConnectFailed); }

void TapjoyHelper::onViewDidOpen(int viewType) {
    // The event lives on the stack and ends with this call: a listener must copy the view type,
    // not keep the pointer.
    TapjoyViewDidOpenEvent event(viewType);
    dispatchEvent(&event);
}

void TapjoyHelper::onViewDidClose(int viewType) {
    TapjoyViewDidCloseEvent event(viewType);
    dispatchEvent(&event);
}

}  // namespace kzq
