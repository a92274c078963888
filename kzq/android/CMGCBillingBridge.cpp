#include "kzq/android/CMGCBillingBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/CMGCPurchaseHelper.h"

namespace {

constexpr const char* kCMGCBillingClass = "kzq/cmgc/CMGCBilling";

}  // namespace

void kzq_android_cmgc_billing_init() { engine::JniStaticMethod(kCMGCBillingClass, "init", "()V").callVoid(); }

void kzq_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex) {
    engine::JniStaticMethod(kCMGCBillingClass, "doBilling", "(ZZLjava/lang/String;)V")
        .callVoid(useSms, isRepeated, billingIndex);
}

bool kzq_android_cmgc_billing_getActivateFlag(const std::string& billingIndex) {
    return engine::JniStaticMethod(kCMGCBillingClass, "getActivateFlag", "(Ljava/lang/String;)Z")
        .callBoolean(billingIndex);
}

bool kzq_android_cmgc_billing_isMusicEnabled() {
    return engine::JniStaticMethod(kCMGCBillingClass, "isMusicEnabled", "()Z").callBoolean();
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_cmgc_CMGCBilling_onBillingResult(JNIEnv* env, jclass type, jint result, jstring text) {
    (void)type;
    const std::string read = kzq::JniConvert::toString(env, text);
    kzq::CMGCPurchaseHelper::getInstance()->onBillingResult(result, read);
}

}  // extern "C"
