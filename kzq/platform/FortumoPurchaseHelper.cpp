/*
 * Passes setup and payment calls straight to the Java bridge and turns the payment's result into
 * an event for this object's listeners. It keeps no record of the payment, so matching a result to
 * a purchase is left to the listener.
 */
#include "kzq/platform/FortumoPurchaseHelper.h"

#include "kzq/android/FortumoPayBridge.h"

namespace kzq {

FortumoPurchaseHelper* FortumoPurchaseHelper::getInstance() {
    static FortumoPurchaseHelper instance;
    return &instance;
}

void FortumoPurchaseHelper::init(const std::string& serviceId, const std::string& inAppSecret, bool flag) {
    kzq_android_fortumo_init(serviceId, inAppSecret, flag);
}

void FortumoPurchaseHelper::pay(int32_t first, const std::string& displayNameOnReceipt, const std::string& productId,
                                const std::string& price, const std::string& currency, float multiplier, int32_t last) {
    kzq_android_fortumo_pay(first, displayNameOnReceipt, productId, price, currency, multiplier, last);
}

void FortumoPurchaseHelper::onFinishPay(int32_t status, const std::string& paymentCode, int64_t messageId,
                                        const std::string& extra, const std::string& price, const std::string& currency,
                                        const std::string& creditAmount, const std::string& creditName) {
    // The event lives on the stack and is gone when this method returns, so a listener must copy
    // the values it needs and not keep the pointer.
    FortumoOnFinishPayEvent event;
    event.status = status;
    event.paymentCode = paymentCode;
    event.messageId = messageId;
    event.extra = extra;
    event.price = price;
    event.currency = currency;
    event.creditAmount = creditAmount;
    event.creditName = creditName;
    dispatchEvent(&event);
}

}  // namespace kzq
