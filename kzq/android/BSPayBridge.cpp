#include "kzq/android/BSPayBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JavaRecordReader.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/BSPayInfo.h"
#include "kzq/platform/BSharkPurchaseHelper.h"

namespace {

constexpr const char* kBSPayClass = "kzq/bspay/BSPay";

kzq::BSPSMSInfo readSmsInfo(JNIEnv* env, jobject object) {
    const kzq::JavaRecordReader reader(env, object);
    kzq::BSPSMSInfo info;
    info.amount = reader.getString("getAmount");
    info.coinUnit = reader.getString("getCoinUnit");
    info.currency = reader.getString("getCurrency");
    info.price = reader.getString("getPrice");
    info.keyWord = reader.getString("getKeyWord");
    info.psmsConfId = reader.getString("getPsmsConfId");
    info.shortCode = reader.getString("getShortCode");
    return info;
}

void readPayInfo(JNIEnv* env, jobject object, kzq::BSPayInfo& info) {
    const kzq::JavaRecordReader reader(env, object);
    info.errorCode = reader.getString("getErrorCode");
    info.orderId = reader.getString("getOrderId");
    const engine::JniLocalRef<jobject> list = reader.getObject("getPsmsInfoList", "()Ljava/util/ArrayList;");
    kzq::JniConvert::forEachElement(env, list.get(), [&](jobject element) {
        if (element != nullptr) info.psmsInfos.push_back(readSmsInfo(env, element));
    });
}

}  // namespace

void kzq_android_bspay_init(const std::string& appId, const std::string& appKey) {
    engine::JniStaticMethod(kBSPayClass, "init", "(Ljava/lang/String;Ljava/lang/String;)V").callVoid(appId, appKey);
}

void kzq_android_bspay_pay(const std::string& requestPrice) {
    engine::JniStaticMethod(kBSPayClass, "pay", "(Ljava/lang/String;)V").callVoid(requestPrice);
}

void kzq_android_bspay_getPayInfo() { engine::JniStaticMethod(kBSPayClass, "getPayInfo", "()V").callVoid(); }

extern "C" {

JNIEXPORT void JNICALL Java_kzq_bspay_BSPay_onFinishPay(JNIEnv* env, jclass type, jstring result, jstring orderId,
                                                        jstring extra) {
    (void)type;
    const std::string code = kzq::JniConvert::toString(env, result);
    const std::string order = kzq::JniConvert::toString(env, orderId);
    const std::string third = kzq::JniConvert::toString(env, extra);
    kzq::BSharkPurchaseHelper::getInstance()->onFinishPay(code, order, third);
}

JNIEXPORT void JNICALL Java_kzq_bspay_BSPay_onGetPayInfo(JNIEnv* env, jclass type, jobject info) {
    (void)type;
    if (info == nullptr) {
        kzq::BSharkPurchaseHelper::getInstance()->onGetPayInfo(nullptr);
        return;
    }
    kzq::BSPayInfo read;
    readPayInfo(env, info, read);
    kzq::BSharkPurchaseHelper::getInstance()->onGetPayInfo(&read);
}

}  // extern "C"
