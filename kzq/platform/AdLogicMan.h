// When interstitial ads appear: on a timer at the server's scheduled location,
// when the game asks for a location, and when the app comes back. The game
// switches ads on and off by the player's level.
#pragma once

#include "kzq/platform/AdLogicConfig.h"

namespace kzq {

class AdLogicMan {
public:
    // The process-wide instance, made on first use.
    static AdLogicMan* getInstance();

    // Nothing when enable equals the current state (resetCount not applied
    // either); otherwise switches ads on or off, and on enabling with
    // resetCount puts the showing counts back to 0.
    void enableAd(bool enable, bool resetCount);
    bool isEnabled() const { return enabled_; }
    // Whether the server's ad rules have taken effect.
    bool isConfigured() const { return configured_; }
    // Shows an interstitial at the location when ads are enabled; nothing otherwise.
    void showAd(int location);
    // The app came back: an interstitial at the scheduled location when ads are
    // enabled and configured to show then.
    void onAppEnterForeground();
    // Ads counted at the scheduled location.
    int getShownCount() const { return shownCount_; }
    // The server's rules: copied unless a configuration has already taken effect.
    void setConfig(const AdLogicConfig& config);
    // The rules last copied (all zero until the server sends them).
    const AdLogicConfig& getConfig() const { return config_; }

private:
    AdLogicMan() = default;
    void doShowAd(int location, bool force);
    void scheduleAd(bool on);

    AdLogicConfig config_;
    // TODO(platform services): not built yet; the rules take effect once the ad
    // services have a location manager for the scheduled location. Until then
    // ads are never configured.
    bool configured_ = false;
    bool enabled_ = true;
    int shownCount_ = 0;
    int loadedMark_ = 0;
};

}  // namespace kzq
