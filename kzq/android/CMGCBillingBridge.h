// The bridge to the app's Java class "kzq/cmgc/CMGCBilling" (China Mobile's
// game billing) and its native, which hands a charge's result to
// kzq::CMGCPurchaseHelper. Each bridge function calls nothing when the class
// or method is missing and then answers false.
#pragma once

#include <jni.h>

#include <string>

// "init" "()V".
void kzq_android_cmgc_billing_init();
// "doBilling" "(ZZLjava/lang/String;)V".
void kzq_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex);
// "getActivateFlag" "(Ljava/lang/String;)Z".
bool kzq_android_cmgc_billing_getActivateFlag(const std::string& billingIndex);
// "isMusicEnabled" "()Z".
bool kzq_android_cmgc_billing_isMusicEnabled();

extern "C" {
// Native of "kzq/cmgc/CMGCBilling": (int result, String text); a null text reads as "".
JNIEXPORT void JNICALL Java_kzq_cmgc_CMGCBilling_onBillingResult(JNIEnv* env, jclass type, jint result, jstring text);
}
