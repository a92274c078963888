/*
 * Connects the ad registry to AdMob interstitials by passing load and show requests to the helper
 * singleton and turning its load events into the registry's success flag. The ad unit comes with
 * each call inside the location's parameter, so nothing is stored here. Load results arrive once
 * init has registered the listener.
 */
#include "kzq/platform/AdMobInterstitialMan.h"

#include "kzq/platform/AdMobInterstitialHelper.h"
#include "kzq/platform/AdMobInterstitialParam.h"
#include "kzq/platform/AdPlatform.h"

namespace kzq {

AdMobInterstitialMan* AdMobInterstitialMan::getInstance() {
    static AdMobInterstitialMan instance;
    return &instance;
}

// The front end is made first, so that it outlives this manager's listeners.
AdMobInterstitialMan::AdMobInterstitialMan() { AdMobInterstitialHelper::getInstance(); }

AdMobInterstitialMan::~AdMobInterstitialMan() { AdMobInterstitialHelper::getInstance()->removeAllForListener(this); }

void AdMobInterstitialMan::init() {
    AdMobInterstitialHelper* helper = AdMobInterstitialHelper::getInstance();
    // The listener goes in before the SDK starts, so a result reported early still finds it.
    helper->addEventListener(kEventTypeAdMobInterstitialOnFinishLoadAd, this, &AdMobInterstitialMan::onFinishLoadAd);
    helper->init();
}

int AdMobInterstitialMan::getAdPlatform() const { return AdPlatform::kAdMobInterstitial; }

std::unique_ptr<AdParam> AdMobInterstitialMan::createAdParam() const {
    return std::make_unique<AdMobInterstitialParam>();
}

void AdMobInterstitialMan::loadAd(int location, const AdParam* param) {
    // The cast gives null for a null parameter as well as for another network's record, so either
    // one ends here without a request or a result.
    if (const auto* unit = dynamic_cast<const AdMobInterstitialParam*>(param)) {
        AdMobInterstitialHelper::getInstance()->loadAd(location, unit->adUnitId);
    }
}

void AdMobInterstitialMan::showAd(int location, const AdParam* param) {
    if (const auto* unit = dynamic_cast<const AdMobInterstitialParam*>(param)) {
        AdMobInterstitialHelper::getInstance()->showAd(location, unit->adUnitId);
    }
}

void AdMobInterstitialMan::addTestDeviceId(const std::string& deviceId) {
    AdMobInterstitialHelper::getInstance()->addTestDeviceId(deviceId);
}

void AdMobInterstitialMan::onFinishLoadAd(WEvent* event) {
    // The unchecked cast relies on this handler being registered on the AdMob helper: the Amazon
    // event type has the same text but another class.
    const auto* loaded = static_cast<AdMobInterstitialOnFinishLoadAdEvent*>(event);
    // The qualified name is needed because the one-argument method here hides the base's overload.
    AdMan::onFinishLoadAd(loaded->result == 0, loaded->location, this);
}

}  // namespace kzq
