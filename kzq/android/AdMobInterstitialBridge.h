// The bridge to the app's Java class "kzq/admob/AdMobInterstitial" (AdMob
// interstitials) and its native, which hands load results to
// kzq::AdMobInterstitialHelper. Each call does nothing when the class or
// method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "()V".
void kzq_android_admob_interstitial_init();
// "addTestDeviceId" "(Ljava/lang/String;)V".
void kzq_android_admob_interstitial_addTestDeviceId(const std::string& deviceId);
// "loadAd" and "showAd" "(ILjava/lang/String;)V": the location and the ad unit.
void kzq_android_admob_interstitial_loadAd(int location, const std::string& adUnitId);
void kzq_android_admob_interstitial_showAd(int location, const std::string& adUnitId);

extern "C" {
// A null message reads as "".
JNIEXPORT void JNICALL Java_kzq_admob_AdMobInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jint result,
                                                                       jint location, jstring message);
}
