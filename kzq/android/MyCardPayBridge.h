// The bridge to the app's Java class "kzq/mycard/MyCardPay" (MyCard's payment)
// and its native, which hands the payment screen's end to
// kzq::MyCardPurchaseHelper. Each bridge function calls nothing when the class
// or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "(Ljava/lang/String;Ljava/lang/String;Z)V".
void kzq_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer);
// "pay" "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_mycard_pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
                            const std::string& quantity);
// "changeRealm" and "changeCharacter" "(Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_mycard_changeRealm(const std::string& first, const std::string& second);
void kzq_android_mycard_changeCharacter(const std::string& first, const std::string& second);

extern "C" {
// Native of "kzq/mycard/MyCardPay": "onFinishPay" "()V".
JNIEXPORT void JNICALL Java_kzq_mycard_MyCardPay_onFinishPay(JNIEnv* env, jclass type);
}
