/*
 * Implements an ad manager once for different kinds of Chartboost ad. The Kind given at
 * construction supplies the platform number, the event type and two pointers to helper methods,
 * which loadAd and showAd call. Cache results return through the listener added by init and go on
 * to AdMan.
 */
#include "kzq/platform/ChartboostMan.h"

#include "kzq/platform/ChartboostConfig.h"
#include "kzq/platform/ChartboostHelper.h"
#include "kzq/platform/ChartboostParam.h"

namespace kzq {

// The front end is made first, so that it outlives this manager's listeners.
ChartboostMan::ChartboostMan(const Kind& kind) : kind_(kind) { ChartboostHelper::getInstance(); }

// The helper outlives this object and would otherwise dispatch to a destroyed listener.
ChartboostMan::~ChartboostMan() { ChartboostHelper::getInstance()->removeAllForListener(this); }

void ChartboostMan::init() {
    ChartboostHelper::getInstance()->addEventListener(kind_.cacheEventType, this, &ChartboostMan::onFinishCache);
}

int ChartboostMan::getAdPlatform() const { return kind_.platform; }

void ChartboostMan::setAdPlatformConfig(const AdPlatformConfig* config) {
    if (const auto* account = dynamic_cast<const ChartboostConfig*>(config)) {
        ChartboostHelper::getInstance()->init(account->appId, account->appSignature);
    }
}

std::unique_ptr<AdParam> ChartboostMan::createAdParam() const { return std::make_unique<ChartboostParam>(); }

void ChartboostMan::loadAd(int location, const AdParam* param) {
    // A null param, or one made for another platform, is dropped here and no cache event follows.
    if (const auto* where = dynamic_cast<const ChartboostParam*>(param)) {
        (ChartboostHelper::getInstance()->*kind_.cache)(location, where->cbLocation);
    }
}

void ChartboostMan::showAd(int location, const AdParam* param) {
    if (const auto* where = dynamic_cast<const ChartboostParam*>(param)) {
        (ChartboostHelper::getInstance()->*kind_.show)(location, where->cbLocation);
    }
}

void ChartboostMan::onFinishCache(WEvent* event) {
    // The cast requires kind_.cacheEventType to name an event derived from
    // ChartboostOnFinishCacheEvent.
    const auto* cached = static_cast<ChartboostOnFinishCacheEvent*>(event);
    // Result 0 is reported as loaded and any other value, such as 1, as a failure.
    AdMan::onFinishLoadAd(cached->result == 0, cached->location, this);
}

}  // namespace kzq
