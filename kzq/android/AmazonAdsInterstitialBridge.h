// The bridge to the app's Java class "kzq/amazonads/AmazonAdsInterstitial"
// (Amazon Ads interstitials) and its native, which hands load results to
// kzq::AmazonAdsInterstitialHelper. Each call does nothing when the class or
// method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "(Ljava/lang/String;)V": the application key.
void kzq_android_amazon_ads_interstitial_init(const std::string& appKey);
// "enableDebug" and "enableGeoLocation" "(Z)V".
void kzq_android_amazon_ads_interstitial_enableDebug(bool enable);
void kzq_android_amazon_ads_interstitial_enableGeoLocation(bool enable);
// "loadAd" and "showAd" "(I)V": the location.
void kzq_android_amazon_ads_interstitial_loadAd(int location);
void kzq_android_amazon_ads_interstitial_showAd(int location);
// "setFloorPrice" "(F)V".
void kzq_android_amazon_ads_interstitial_setFloorPrice(float price);
// "setAdvancedOption" "(Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_amazon_ads_interstitial_setAdvancedOption(const std::string& key, const std::string& value);

extern "C" {
JNIEXPORT void JNICALL Java_kzq_amazonads_AmazonAdsInterstitial_onFinishLoadAd(JNIEnv* env, jclass type, jint result,
                                                                               jint location);
}
