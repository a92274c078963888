// The ad networks by id: the ids key the ad registries, name the network
// managers and are reported to the game server.
#pragma once

namespace kzq {

class AdPlatform {
public:
    static constexpr int kNone = 0;
    static constexpr int kAdMobInterstitial = 1;
    static constexpr int kAmazonAdsInterstitial = 2;
    static constexpr int kChartboostInterstitial = 3;
    static constexpr int kChartboostRewardedVideo = 4;
    static constexpr int kChartboostMoreApps = 5;
    static constexpr int kMoPubInterstitial = 6;
};

}  // namespace kzq
