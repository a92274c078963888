// The bridge to the app's Java class "kzq/mol/MOLPay" (MOL's web payment) and
// its native, which hands the payment's end to kzq::MOLPurchaseHelper. The
// bridge function calls nothing when the class or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "openWebView" "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V":
// width and height in pixels, the payment page, the return page, the payment id.
void kzq_android_molpay_openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId);

extern "C" {
// Native of "kzq/mol/MOLPay": (boolean failed, String paymentId); a null id reads as "".
JNIEXPORT void JNICALL Java_kzq_mol_MOLPay_onFinishPay(JNIEnv* env, jclass type, jboolean failed, jstring paymentId);
}
