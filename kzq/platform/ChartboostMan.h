// What Chartboost's three kinds of ad (interstitial 3, rewarded video 4, more
// apps 5) share as ad networks of the registry: the account values from the
// server (one SDK start for all three), the location's Chartboost location as
// parameter, and a cache result of its own kind through kzq::ChartboostHelper.
#pragma once

#include <memory>
#include <string>

#include "kzq/platform/AdMan.h"

namespace kzq {

class ChartboostHelper;
class WEvent;

class ChartboostMan : public AdMan {
public:
    ChartboostMan(const ChartboostMan&) = delete;
    ChartboostMan& operator=(const ChartboostMan&) = delete;

    // Listens for the cache results of its kind; the SDK starts with the
    // server's account values.
    void init() override;
    int getAdPlatform() const override;
    // With a kzq::ChartboostConfig: kzq::ChartboostHelper::init, which starts
    // the SDK only for the first id it gets.
    void setAdPlatformConfig(const AdPlatformConfig* config) override;
    // A kzq::ChartboostParam.
    std::unique_ptr<AdParam> createAdParam() const override;
    // Caches or shows its kind with a kzq::ChartboostParam; otherwise nothing.
    void loadAd(int location, const AdParam* param) override;
    void showAd(int location, const AdParam* param) override;

protected:
    using Call = void (ChartboostHelper::*)(int location, const std::string& cbLocation);
    struct Kind {
        int platform;
        const char* cacheEventType;
        Call cache;
        Call show;
    };

    explicit ChartboostMan(const Kind& kind);
    ~ChartboostMan();

private:
    // A result code of 0 is a cached ad.
    void onFinishCache(WEvent* event);

    Kind kind_;
};

}  // namespace kzq
