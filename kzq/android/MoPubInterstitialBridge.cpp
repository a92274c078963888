/*
 * Forwards interstitial set-up, loading and showing to static Java methods, and hands each load
 * result that Java reports to the helper. Loading and showing take the same location and ad unit,
 * and no state is kept here to link a load with a later show.
 */
#include "kzq/android/MoPubInterstitialBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/MoPubInterstitialHelper.h"

namespace {
constexpr const char* kMoPubClass = "kzq/mopub/MPInterstitial";
// Both loadAd and showAd are looked up with this descriptor, so a change to one Java signature
// needs a descriptor of its own.
constexpr const char* kLocationAndUnit = "(ILjava/lang/String;)V";
}  // namespace

void kzq_android_mopub_interstitial_init() { engine::JniStaticMethod(kMoPubClass, "init", "()V").callVoid(); }

void kzq_android_mopub_interstitial_loadAd(int location, const std::string& adUnitId) {
    engine::JniStaticMethod(kMoPubClass, "loadAd", kLocationAndUnit).callVoid(location, adUnitId);
}

void kzq_android_mopub_interstitial_showAd(int location, const std::string& adUnitId) {
    engine::JniStaticMethod(kMoPubClass, "showAd", kLocationAndUnit).callVoid(location, adUnitId);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_mopub_MPInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jboolean success,
                                                                    jint location, jstring message) {
    (void)type;
    const std::string text = kzq::JniConvert::toString(env, message);
    kzq::MoPubInterstitialHelper::getInstance()->onFinishLoadAd(success == JNI_TRUE, location, text);
}

}  // extern "C"
