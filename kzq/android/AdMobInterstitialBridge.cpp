/*
 * Each outgoing call builds an engine::JniStaticMethod from the class, a method name and a
 * signature and calls it at once, so nothing is kept between calls. Load results come back the
 * other way, through the exported native into the helper singleton.
 */
#include "kzq/android/AdMobInterstitialBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/AdMobInterstitialHelper.h"

namespace {
constexpr const char* kAdMobClass = "kzq/admob/AdMobInterstitial";
// An int, then a String, returning void. JNI finds a method by name and signature together, so
// this must match the Java declarations.
constexpr const char* kLocationAndUnit = "(ILjava/lang/String;)V";
}  // namespace

void kzq_android_admob_interstitial_init() { engine::JniStaticMethod(kAdMobClass, "init", "()V").callVoid(); }

void kzq_android_admob_interstitial_addTestDeviceId(const std::string& deviceId) {
    engine::JniStaticMethod(kAdMobClass, "addTestDeviceId", "(Ljava/lang/String;)V").callVoid(deviceId);
}

void kzq_android_admob_interstitial_loadAd(int location, const std::string& adUnitId) {
    engine::JniStaticMethod(kAdMobClass, "loadAd", kLocationAndUnit).callVoid(location, adUnitId);
}

void kzq_android_admob_interstitial_showAd(int location, const std::string& adUnitId) {
    engine::JniStaticMethod(kAdMobClass, "showAd", kLocationAndUnit).callVoid(location, adUnitId);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_admob_AdMobInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jint result,
                                                                       jint location, jstring message) {
    (void)type;
    // Turned into a std::string here because a jstring is a local reference, valid only during
    // this call.
    const std::string text = kzq::JniConvert::toString(env, message);
    kzq::AdMobInterstitialHelper::getInstance()->onFinishLoadAd(result, location, text);
}

}  // extern "C"
