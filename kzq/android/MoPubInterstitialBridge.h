// The bridge to the app's Java class "kzq/mopub/MPInterstitial" (MoPub
// interstitials) and its native, which hands load results to
// kzq::MoPubInterstitialHelper. Each call does nothing when the class or
// method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "()V".
void kzq_android_mopub_interstitial_init();
// "loadAd" and "showAd" "(ILjava/lang/String;)V": the location and the ad unit.
void kzq_android_mopub_interstitial_loadAd(int location, const std::string& adUnitId);
void kzq_android_mopub_interstitial_showAd(int location, const std::string& adUnitId);

extern "C" {
// A null message reads as "".
JNIEXPORT void JNICALL Java_kzq_mopub_MPInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jboolean success,
                                                                    jint location, jstring message);
}
