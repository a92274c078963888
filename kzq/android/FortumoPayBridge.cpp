#include "kzq/android/FortumoPayBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/FortumoPurchaseHelper.h"

namespace {

constexpr const char* kFortumoPayClass = "kzq/fortumo/FortumoPay";

}  // namespace

void kzq_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool flag) {
    engine::JniStaticMethod(kFortumoPayClass, "init", "(Ljava/lang/String;Ljava/lang/String;Z)V")
        .callVoid(serviceId, inAppSecret, flag);
}

void kzq_android_fortumo_pay(int32_t first, const std::string& displayNameOnReceipt, const std::string& productId,
                             const std::string& price, const std::string& currency, float multiplier, int32_t last) {
    engine::JniStaticMethod(kFortumoPayClass, "pay",
                            "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DI)V")
        .callVoid(static_cast<int>(first), displayNameOnReceipt, productId, price, currency,
                  static_cast<double>(multiplier), static_cast<int>(last));
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_fortumo_FortumoPay_onFinishPay(JNIEnv* env, jclass type, jint status,
                                                               jstring paymentCode, jlong messageId, jstring extra,
                                                               jstring price, jstring currency, jstring creditAmount,
                                                               jstring creditName) {
    (void)type;
    using kzq::JniConvert;
    kzq::FortumoPurchaseHelper::getInstance()->onFinishPay(
        status, JniConvert::toString(env, paymentCode), static_cast<int64_t>(messageId),
        JniConvert::toString(env, extra), JniConvert::toString(env, price), JniConvert::toString(env, currency),
        JniConvert::toString(env, creditAmount), JniConvert::toString(env, creditName));
}

}  // extern "C"
