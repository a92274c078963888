/*
 * Sends MyCard set-up, payment and realm or character changes to static Java methods, and passes
 * the end of the payment screen from Java to the purchase helper. Each call looks its method up
 * anew, and nothing is stored here.
 */
#include "kzq/android/MyCardPayBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/platform/MyCardPurchaseHelper.h"

namespace {

constexpr const char* kMyCardPayClass = "kzq/mycard/MyCardPay";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

void kzq_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer) {
    engine::JniStaticMethod(kMyCardPayClass, "init", "(Ljava/lang/String;Ljava/lang/String;Z)V")
        .callVoid(gameId, companySecurityKey, isTestServer);
}

void kzq_android_mycard_pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
                            const std::string& quantity) {
    // All four arguments are strings, price and quantity included, so the descriptor cannot catch
    // a swapped pair; the order here must match the Java method's.
    engine::JniStaticMethod(kMyCardPayClass, "pay",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(productDesc, price, cpTxId, quantity);
}

void kzq_android_mycard_changeRealm(const std::string& first, const std::string& second) {
    engine::JniStaticMethod(kMyCardPayClass, "changeRealm", kTwoStrings).callVoid(first, second);
}

void kzq_android_mycard_changeCharacter(const std::string& first, const std::string& second) {
    engine::JniStaticMethod(kMyCardPayClass, "changeCharacter", kTwoStrings).callVoid(first, second);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_mycard_MyCardPay_onFinishPay(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    // Java gives no result and no transaction id, so the helper learns only that the payment
    // ended, not whether it succeeded.
    kzq::MyCardPurchaseHelper::getInstance()->onFinishPay();
}

}  // extern "C"
