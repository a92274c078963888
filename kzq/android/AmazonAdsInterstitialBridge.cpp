/*
 * Forwards each request to a static Java method, with the JNI signature written beside the
 * arguments it describes, and passes Java's load results on to the helper singleton. No state is
 * held here, so the order of calls is up to the caller.
 */
#include "kzq/android/AmazonAdsInterstitialBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/platform/AmazonAdsInterstitialHelper.h"

namespace {
constexpr const char* kAmazonAdsClass = "kzq/amazonads/AmazonAdsInterstitial";
}  // namespace

void kzq_android_amazon_ads_interstitial_init(const std::string& appKey) {
    engine::JniStaticMethod(kAmazonAdsClass, "init", "(Ljava/lang/String;)V").callVoid(appKey);
}

void kzq_android_amazon_ads_interstitial_enableDebug(bool enable) {
    // Z is JNI's code for boolean; the C++ argument must stay a bool to agree with it.
    engine::JniStaticMethod(kAmazonAdsClass, "enableDebug", "(Z)V").callVoid(enable);
}

void kzq_android_amazon_ads_interstitial_enableGeoLocation(bool enable) {
    engine::JniStaticMethod(kAmazonAdsClass, "enableGeoLocation", "(Z)V").callVoid(enable);
}

void kzq_android_amazon_ads_interstitial_loadAd(int location) {
    engine::JniStaticMethod(kAmazonAdsClass, "loadAd", "(I)V").callVoid(location);
}

void kzq_android_amazon_ads_interstitial_showAd(int location) {
    engine::JniStaticMethod(kAmazonAdsClass, "showAd", "(I)V").callVoid(location);
}

void kzq_android_amazon_ads_interstitial_setFloorPrice(float price) {
    engine::JniStaticMethod(kAmazonAdsClass, "setFloorPrice", "(F)V").callVoid(price);
}

void kzq_android_amazon_ads_interstitial_setAdvancedOption(const std::string& key, const std::string& value) {
    engine::JniStaticMethod(kAmazonAdsClass, "setAdvancedOption", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(key, value);
}

extern "C" {

// The JVM finds this function by its exported name, which spells out package, class and method.
// Renaming either side alone makes the Java call fail with an UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_kzq_amazonads_AmazonAdsInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jint result,
                                                                               jint location) {
    (void)env;
    (void)type;
    kzq::AmazonAdsInterstitialHelper::getInstance()->onFinishLoadAd(result, location);
}

}  // extern "C"
