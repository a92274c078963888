#include "kzq/platform/AdLogicMan.h"

namespace kzq {

AdLogicMan* AdLogicMan::getInstance() {
    static AdLogicMan instance;
    return &instance;
}

void AdLogicMan::enableAd(bool enable, bool resetCount) {
    if (enable == enabled_) return;
    enabled_ = enable;
    if (enable) {
        if (configured_) scheduleAd(true);
        if (resetCount) {
            shownCount_ = 0;
            loadedMark_ = 0;
        }
    } else if (configured_) {
        scheduleAd(false);
    }
}

void AdLogicMan::setConfig(const AdLogicConfig& config) {
    if (configured_) return;
    config_ = config;
}

void AdLogicMan::showAd(int location) {
    if (!enabled_) return;
    doShowAd(location, false);
}

void AdLogicMan::onAppEnterForeground() {
    if (!enabled_ || !configured_) return;
    // TODO(platform services): not built yet; with "showAdWhenEnterForeground" the
    // forced, delayed display at the scheduled location.
}

void AdLogicMan::doShowAd(int location, bool force) {
    (void)location;
    (void)force;
    // TODO(platform services): not built yet; the ad manager shows the ad
    // prepared at the location (at once, or after the configured delay) and
    // prepares the next one.
}

void AdLogicMan::scheduleAd(bool on) {
    (void)on;
    // TODO(platform services): not built yet; the repeating timer at the
    // scheduled location with waits drawn from the server's interval table.
}

}  // namespace kzq
