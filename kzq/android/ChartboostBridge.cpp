#include "kzq/android/ChartboostBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/ChartboostHelper.h"

namespace {

constexpr const char* kChartboostClass = "kzq/chartboost/ChartboostAd";
constexpr const char* kLocationAndName = "(ILjava/lang/String;)V";

void callWithLocation(const char* method, int location, const std::string& cbLocation) {
    engine::JniStaticMethod(kChartboostClass, method, kLocationAndName).callVoid(location, cbLocation);
}

}  // namespace

void kzq_android_chartboost_init(const std::string& appId, const std::string& appSignature) {
    engine::JniStaticMethod(kChartboostClass, "init", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(appId, appSignature);
}

void kzq_android_chartboost_cacheInterstitial(int location, const std::string& cbLocation) {
    callWithLocation("cacheInterstitial", location, cbLocation);
}

void kzq_android_chartboost_cacheRewardedVideo(int location, const std::string& cbLocation) {
    callWithLocation("cacheRewardedVideo", location, cbLocation);
}

void kzq_android_chartboost_cacheMoreApps(int location, const std::string& cbLocation) {
    callWithLocation("cacheMoreApps", location, cbLocation);
}

void kzq_android_chartboost_showInterstitial(int location, const std::string& cbLocation) {
    callWithLocation("showInterstitial", location, cbLocation);
}

void kzq_android_chartboost_showRewardedVideo(int location, const std::string& cbLocation) {
    callWithLocation("showRewardedVideo", location, cbLocation);
}

void kzq_android_chartboost_showMoreApps(int location, const std::string& cbLocation) {
    callWithLocation("showMoreApps", location, cbLocation);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheInterstitial(JNIEnv* env, jclass type, jint result,
                                                                                  jint location, jstring message) {
    (void)type;
    const std::string text = kzq::JniConvert::toString(env, message);
    kzq::ChartboostHelper::getInstance()->onFinishCacheInterstitial(result, location, text);
}

JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheRewardedVideo(JNIEnv* env, jclass type,
                                                                                   jint result, jint location,
                                                                                   jstring message) {
    (void)type;
    const std::string text = kzq::JniConvert::toString(env, message);
    kzq::ChartboostHelper::getInstance()->onFinishCacheRewardedVideo(result, location, text);
}

JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onCompleteRewardedVideo(JNIEnv* env, jclass type, jint first,
                                                                                jstring text, jint second) {
    (void)type;
    const std::string read = kzq::JniConvert::toString(env, text);
    kzq::ChartboostHelper::getInstance()->onCompleteRewardedVideo(first, read, second);
}

JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheMoreApps(JNIEnv* env, jclass type, jint result,
                                                                              jint location, jstring message) {
    (void)type;
    const std::string text = kzq::JniConvert::toString(env, message);
    kzq::ChartboostHelper::getInstance()->onFinishCacheMoreApps(result, location, text);
}

}  // extern "C"
