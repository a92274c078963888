/*
 * Connects the ad registry to the MoPub front end. init measures the screen, and later loads and
 * shows pick the ad unit by that flag, so a load and a show with the same parameters name the same
 * unit; before init the phone unit is used. Load results travel back through onFinishLoadAd to the
 * AdMan base.
 */
#include "kzq/platform/MoPubInterstitialMan.h"

#include <algorithm>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/MoPubInterstitialHelper.h"
#include "kzq/platform/MoPubInterstitialParam.h"

namespace kzq {
namespace {

// Returns a pointer into param, valid only while param lives, or nullptr when param is null or of
// another type.
const std::string* unitFor(const AdParam* param) {
    const auto* units = dynamic_cast<const MoPubInterstitialParam*>(param);
    if (units == nullptr) return nullptr;
    return MoPubInterstitialMan::isTablet() ? &units->adUnitIdForTablet : &units->adUnitIdForPhone;
}

}  // namespace

bool MoPubInterstitialMan::_isTablet = false;

MoPubInterstitialMan* MoPubInterstitialMan::getInstance() {
    static MoPubInterstitialMan instance;
    return &instance;
}

// The front end is made first, so that it outlives this manager's listeners.
MoPubInterstitialMan::MoPubInterstitialMan() { MoPubInterstitialHelper::getInstance(); }

MoPubInterstitialMan::~MoPubInterstitialMan() { MoPubInterstitialHelper::getInstance()->removeAllForListener(this); }

void MoPubInterstitialMan::init() {
    _isTablet = false;
    if (const engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        const engine::Size& frame = view->getFrameSize();
        const float longSide = std::max(frame.width, frame.height);
        const float shortSide = std::min(frame.width, frame.height);
        // Sorting the sides makes orientation irrelevant, and both limits must hold: 768 x 1024
        // passes, 1334 x 750 fails because 750 is below 768.
        _isTablet = longSide >= kTabletLongSide && shortSide >= kTabletShortSide;
    }
    MoPubInterstitialHelper* helper = MoPubInterstitialHelper::getInstance();
    // Listening starts before the SDK does, so an early result is not missed.
    helper->addEventListener(kEventTypeMoPubInterstitialOnFinishLoadAd, this, &MoPubInterstitialMan::onFinishLoadAd);
    helper->init();
}

int MoPubInterstitialMan::getAdPlatform() const { return AdPlatform::kMoPubInterstitial; }

std::unique_ptr<AdParam> MoPubInterstitialMan::createAdParam() const {
    return std::make_unique<MoPubInterstitialParam>();
}

void MoPubInterstitialMan::loadAd(int location, const AdParam* param) {
    if (const std::string* unit = unitFor(param)) MoPubInterstitialHelper::getInstance()->loadAd(location, *unit);
}

void MoPubInterstitialMan::showAd(int location, const AdParam* param) {
    if (const std::string* unit = unitFor(param)) MoPubInterstitialHelper::getInstance()->showAd(location, *unit);
}

void MoPubInterstitialMan::onFinishLoadAd(WEvent* event) {
    const auto* loaded = static_cast<MoPubInterstitialOnFinishLoadAdEvent*>(event);
    // The base is named because this class's own onFinishLoadAd hides the inherited one.
    AdMan::onFinishLoadAd(loaded->success, loaded->location, this);
}

}  // namespace kzq
