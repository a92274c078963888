/*
 * Forwards MyCard calls to the Java bridge without keeping their arguments, and tells listeners
 * when the payment screen ends. The end event has no transaction id, so the caller of pay must
 * remember which payment it started.
 */
#include "kzq/platform/MyCardPurchaseHelper.h"

#include "kzq/android/MyCardPayBridge.h"
#include "kzq/core/WEvent.h"

namespace kzq {

MyCardPurchaseHelper* MyCardPurchaseHelper::getInstance() {
    static MyCardPurchaseHelper instance;
    return &instance;
}

void MyCardPurchaseHelper::init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer) {
    kzq_android_mycard_init(gameId, companySecurityKey, isTestServer);
}

void MyCardPurchaseHelper::pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
                               const std::string& quantity) {
    kzq_android_mycard_pay(productDesc, price, cpTxId, quantity);
}

void MyCardPurchaseHelper::changeRealm(const std::string& first, const std::string& second) {
    kzq_android_mycard_changeRealm(first, second);
}

void MyCardPurchaseHelper::changeCharacter(const std::string& first, const std::string& second) {
    kzq_android_mycard_changeCharacter(first, second);
}

void MyCardPurchaseHelper::onFinishPay() {
    // A plain WEvent on the stack, gone once this method returns.
    WEvent event(kEventTypeMyCardOnFinishPay);
    dispatchEvent(&event);
}

}  // namespace kzq
