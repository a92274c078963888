// The bridge to the app's Java class "kzq/bspay/BSPay" (BShark's SMS payments)
// and its natives, which hand each payment's end and the pay information to
// kzq::BSharkPurchaseHelper. Each bridge function calls nothing when the class
// or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "(Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_bspay_init(const std::string& appId, const std::string& appKey);
// "pay" "(Ljava/lang/String;)V".
void kzq_android_bspay_pay(const std::string& requestPrice);
// "getPayInfo" "()V".
void kzq_android_bspay_getPayInfo();

extern "C" {
// Natives of "kzq/bspay/BSPay": (String result, String orderId, String extra),
// null strings read as ""; (pay-info object), read through its getters, a
// null object handed on as a null record.
JNIEXPORT void JNICALL Java_kzq_bspay_BSPay_onFinishPay(JNIEnv* env, jclass type, jstring result, jstring orderId,
                                                        jstring extra);
JNIEXPORT void JNICALL Java_kzq_bspay_BSPay_onGetPayInfo(JNIEnv* env, jclass type, jobject info);
}
