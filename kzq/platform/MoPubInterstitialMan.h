// MoPub interstitials (ad platform 6) as an ad network of the registry: loads
// and shows through kzq::MoPubInterstitialHelper with the location's tablet
// or phone ad unit, by the screen's size.
#pragma once

#include <memory>

#include "kzq/platform/AdMan.h"

namespace kzq {

class WEvent;

class MoPubInterstitialMan final : public AdMan {
public:
    // A screen (in pixels, either way round) is a tablet's from this size on.
    static constexpr float kTabletLongSide = 1024.0f;
    static constexpr float kTabletShortSide = 768.0f;

    // The process-wide instance, made on first use.
    static MoPubInterstitialMan* getInstance();
    ~MoPubInterstitialMan();
    MoPubInterstitialMan(const MoPubInterstitialMan&) = delete;
    MoPubInterstitialMan& operator=(const MoPubInterstitialMan&) = delete;

    // Takes the tablet flag from the GL view's frame (false without a view),
    // listens for load results, then starts the SDK.
    void init() override;
    int getAdPlatform() const override;
    // A kzq::MoPubInterstitialParam.
    std::unique_ptr<AdParam> createAdParam() const override;
    // Only with a kzq::MoPubInterstitialParam (its tablet unit on a tablet);
    // otherwise nothing.
    void loadAd(int location, const AdParam* param) override;
    void showAd(int location, const AdParam* param) override;

    // Whether init() found a tablet's screen.
    static bool isTablet() { return _isTablet; }

private:
    MoPubInterstitialMan();
    void onFinishLoadAd(WEvent* event);

    static bool _isTablet;
};

}  // namespace kzq
