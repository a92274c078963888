/*
 * Opens the web payment through a static Java method and takes its end back through a native that
 * Java calls, with the payment id passed in both directions.
 */
#include "kzq/android/MOLPayBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/MOLPurchaseHelper.h"

namespace {

constexpr const char* kMOLPayClass = "kzq/mol/MOLPay";

}  // namespace

void kzq_android_molpay_openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId) {
    engine::JniStaticMethod(kMOLPayClass, "openWebView", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(width, height, paymentUrl, returnUrl, paymentId);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_mol_MOLPay_onFinishPay(JNIEnv* env, jclass type, jboolean failed, jstring paymentId) {
    (void)type;
    const std::string id = kzq::JniConvert::toString(env, paymentId);
    // The flag means failure, not success: JNI_TRUE reaches the helper as true for a payment that
    // failed.
    kzq::MOLPurchaseHelper::getInstance()->onFinishPay(failed == JNI_TRUE, id);
}

}  // extern "C"
