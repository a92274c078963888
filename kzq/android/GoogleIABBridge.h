// The bridge to the app's Java class "kzq/googleiab/GoogleIAB" (Google Play
// billing) and its natives, which hand the answers to
// kzq::GooglePlayPurchaseHelper. Each bridge function calls nothing when the
// class or method is missing.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace kzq {
struct GooglePlayPurchase;
}

// "init" "(Z)V".
void kzq_android_googleiab_init(bool flag);
// "queryInventory" "(ZLjava/util/List;Ljava/util/List;)V": the details flag is
// true when either list has a sku; an empty list goes as null.
void kzq_android_googleiab_queryInventory(const std::vector<std::string>& inappSkus,
                                          const std::vector<std::string>& subsSkus);
// "launchPurchaseFlow" "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_googleiab_purchase(const std::string& sku, const std::string& itemType, const std::string& payload);
// "consume" "(Lcom/google/iab/Purchase;)V" with a new "com/google/iab/Purchase"
// holding every field of the purchase.
void kzq_android_googleiab_consume(const kzq::GooglePlayPurchase& purchase);

extern "C" {
// Natives of "kzq/googleiab/GoogleIAB": a null record reaches the front end as
// a null pointer with the result code; null strings read as "".
JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishInit(JNIEnv* env, jclass type, jint result);
JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishQueryInventory(JNIEnv* env, jclass type, jint result,
                                                                         jobject inventory);
JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishPurchase(JNIEnv* env, jclass type, jint result,
                                                                   jobject purchase);
JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishConsume(JNIEnv* env, jclass type, jint result,
                                                                  jobject purchase);
}
