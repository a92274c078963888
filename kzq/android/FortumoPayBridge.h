// The bridge to the app's Java class "kzq/fortumo/FortumoPay" (Fortumo's
// payments) and its native, which hands the payment's result to
// kzq::FortumoPurchaseHelper. Each bridge function calls nothing when the
// class or method is missing.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

// "init" "(Ljava/lang/String;Ljava/lang/String;Z)V".
void kzq_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool flag);
// "pay" "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DI)V":
// the multiplier widened to a double.
void kzq_android_fortumo_pay(int32_t first, const std::string& displayNameOnReceipt, const std::string& productId,
                             const std::string& price, const std::string& currency, float multiplier, int32_t last);

extern "C" {
// Native of "kzq/fortumo/FortumoPay": (int status, String paymentCode, long
// messageId, String extra, String price, String currency, String creditAmount,
// String creditName); null strings read as "", the message id keeps 64 bits.
JNIEXPORT void JNICALL Java_kzq_fortumo_FortumoPay_onFinishPay(JNIEnv* env, jclass type, jint status,
                                                               jstring paymentCode, jlong messageId, jstring extra,
                                                               jstring price, jstring currency, jstring creditAmount,
                                                               jstring creditName);
}
