#include "kzq/platform/KZQConfigMan.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/AdMobInterstitialMan.h"
#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/AmazonAdsInterstitialMan.h"
#include "kzq/platform/BSharkShopMan.h"
#include "kzq/platform/CMGCShopMan.h"
#include "kzq/platform/ChartboostInterstitialMan.h"
#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FortumoShopMan.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/KZQConfig.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/MOLPointsCardShopMan.h"
#include "kzq/platform/MOLPointsWalletShopMan.h"
#include "kzq/platform/MoPubInterstitialMan.h"
#include "kzq/platform/MyCardShopMan.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ReleasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/TargetPlatform.h"
#include "kzq/platform/TrackHelper.h"
#include "kzq/platform/UMengShareHelper.h"

namespace kzq {

int KZQConfigMan::_targetPlatform = TargetPlatform::kAndroid;
const KZQConfig* KZQConfigMan::_kzqConfig = nullptr;

bool KZQConfigMan::initKZQConfig(const KZQConfig* config) {
    if (config == nullptr) {
        engine::log("error:KZQConfigMan::initKZQConfig, no configuration");
        return false;
    }
    if (!ReleasePlatform::isValidReleasePlatform(_targetPlatform, config->releasePlatform)) {
        engine::log("error:KZQConfigMan::initKZQConfig, release platform %d is not valid for target %d",
                    config->releasePlatform, _targetPlatform);
        return false;
    }
    _kzqConfig = config;
    // The store links and the app link read the channel from the client utilities.
    ClientUtils::setChannel(config->releasePlatform, config->marketAppId);

    // First: Facebook analytics, started later, need the SDK running.
    const std::string& facebookAppId = config->facebookConfig.facebookAppId;
    if (!facebookAppId.empty()) FBConnectHelper::getInstance()->initFBSDK(facebookAppId.c_str());
    const RateConfig& rate = config->rateConfig;
    if (rate.enableRate) {
        RateHelper::getInstance()->init(rate.usesUntilPrompt, rate.eventsUntilPrompt, rate.daysUntilPrompt,
                                        rate.daysUntilRemind, rate.promptAtLaunch);
    }
    if (config->enableLeaderboard) LeaderboardHelper::getInstance()->enable(true);
    startAnalytics(*config);
    const UMengShareConfig& share = config->umengShareConfig;
    if (!share.appKey.empty()) {
        UMengShareHelper::getInstance()->init(share.orient, share.appKey.c_str(), share.supportPlatforms,
                                              share.platformAppIds, share.platformAppSecrets);
    }
    startAdManagers(*config);
    startShopManagers(*config);
    return true;
}

void KZQConfigMan::startAnalytics(const KZQConfig& config) {
    if (!config.flurryAppKey.empty()) TrackHelper::startFlurrySession(config.flurryAppKey.c_str());
    // Facebook analytics do not need the Facebook app id.
    if (config.facebookConfig.enableAnalytics) TrackHelper::facebookAnalyticsInit();
    if (!config.talkingGameAppId.empty()) {
        // TalkingData reports the release channel by its name.
        TrackHelper::startTalkingDataSession(config.talkingGameAppId.c_str(),
                                             ReleasePlatform::getReleasePlatformName(config.releasePlatform).c_str());
    }
    const AppsFlyerConfig& appsFlyer = config.appsFlyerConfig;
    if (!appsFlyer.devKey.empty()) {
        TrackHelper::initAppsFlyer(appsFlyer.devKey, appsFlyer.marketAppId, appsFlyer.defaultCurrencyCode);
    }
}

void KZQConfigMan::startAdManagers(const KZQConfig& config) {
    // In this order; Chartboost's rewarded videos (4) and more-apps page (5) are not started.
    const std::pair<int, AdMan* (*)()> managers[] = {
        {AdPlatform::kAdMobInterstitial, [] { return static_cast<AdMan*>(AdMobInterstitialMan::getInstance()); }},
        {AdPlatform::kAmazonAdsInterstitial,
         [] {
             AmazonAdsInterstitialMan* amazon = AmazonAdsInterstitialMan::getInstance();
             amazon->enableGeoLocation(true);
             return static_cast<AdMan*>(amazon);
         }},
        {AdPlatform::kChartboostInterstitial,
         [] { return static_cast<AdMan*>(ChartboostInterstitialMan::getInstance()); }},
        {AdPlatform::kMoPubInterstitial, [] { return static_cast<AdMan*>(MoPubInterstitialMan::getInstance()); }},
    };
    for (const auto& [platform, instance] : managers) {
        if (config.supportAdPlatforms.count(platform) == 0) continue;
        AdMan* man = instance();
        AdMan::_supportedAdMans[man->getAdPlatform()] = man;
    }
    for (const auto& entry : AdMan::_supportedAdMans) entry.second->init();
    // Ad locations mean something only to a network that shows ads.
    if (AdMan::_supportedAdMans.empty()) return;
    AdMan::_supportedAdLocations.insert(config.supportAdLocations.begin(), config.supportAdLocations.end());
}

void KZQConfigMan::startShopManagers(const KZQConfig& config) {
    // In this order; the App Store (1) has no manager on this platform.
    const std::pair<int, ShopMan* (*)()> managers[] = {
        {PurchasePlatform::kGooglePlay, [] { return static_cast<ShopMan*>(GooglePlayShopMan::getInstance()); }},
        {PurchasePlatform::kMOLPointsWallet,
         [] { return static_cast<ShopMan*>(MOLPointsWalletShopMan::getInstance()); }},
        {PurchasePlatform::kMOLPointsCard, [] { return static_cast<ShopMan*>(MOLPointsCardShopMan::getInstance()); }},
        {PurchasePlatform::kMyCard, [] { return static_cast<ShopMan*>(MyCardShopMan::getInstance()); }},
        {PurchasePlatform::kFortumo, [] { return static_cast<ShopMan*>(FortumoShopMan::getInstance()); }},
        {PurchasePlatform::kBShark, [] { return static_cast<ShopMan*>(BSharkShopMan::getInstance()); }},
        {PurchasePlatform::kCMGC, [] { return static_cast<ShopMan*>(CMGCShopMan::getInstance()); }},
    };
    for (const auto& [platform, instance] : managers) {
        if (config.supportPurchasePlatforms.count(platform) == 0) continue;
        ShopMan* man = instance();
        ShopMan::_supportedShopMans[man->getPurchasePlatform()] = man;
    }
    for (const auto& entry : ShopMan::_supportedShopMans) entry.second->init();
    // Google Play may sell before it has products.
    ShopMan::activateShopMan(PurchasePlatform::kGooglePlay, true);
}

}  // namespace kzq
