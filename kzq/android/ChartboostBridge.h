// The bridge to the app's Java class "kzq/chartboost/ChartboostAd" (Chartboost
// interstitials, rewarded videos and the more-apps page) and its natives,
// which hand the results to kzq::ChartboostHelper. Each call does nothing when
// the class or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "(Ljava/lang/String;Ljava/lang/String;)V": the application id and signature.
void kzq_android_chartboost_init(const std::string& appId, const std::string& appSignature);
// "cache..." and "show..." "(ILjava/lang/String;)V": the location and the
// Chartboost location.
void kzq_android_chartboost_cacheInterstitial(int location, const std::string& cbLocation);
void kzq_android_chartboost_cacheRewardedVideo(int location, const std::string& cbLocation);
void kzq_android_chartboost_cacheMoreApps(int location, const std::string& cbLocation);
void kzq_android_chartboost_showInterstitial(int location, const std::string& cbLocation);
void kzq_android_chartboost_showRewardedVideo(int location, const std::string& cbLocation);
void kzq_android_chartboost_showMoreApps(int location, const std::string& cbLocation);

extern "C" {
// Null strings read as "".
JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheInterstitial(JNIEnv* env, jclass type, jint result,
                                                                                  jint location, jstring message);
JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheRewardedVideo(JNIEnv* env, jclass type,
                                                                                   jint result, jint location,
                                                                                   jstring message);
JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onCompleteRewardedVideo(JNIEnv* env, jclass type, jint first,
                                                                                jstring text, jint second);
JNIEXPORT void JNICALL Java_kzq_chartboost_ChartboostAd_onFinishCacheMoreApps(JNIEnv* env, jclass type, jint result,
                                                                              jint location, jstring message);
}
