// When interstitial ads appear: on a repeating timer at the server's scheduled
// location with waits drawn from its interval table, when the game asks for a
// location (the return to the lobby), and when the app comes back to the
// foreground. The game switches ads on and off by the player's level. The
// timers run on the engine's scheduler; game thread only.
#pragma once

#include "engine/base/Ref.h"
#include "kzq/platform/AdLogicConfig.h"

namespace kzq {

class WEvent;

class AdLogicMan : public engine::Ref {
public:
    // The shortest wait between scheduled ads, seconds: shorter waits in the
    // server's table are raised to it.
    static constexpr int kMinScheduleWaitSeconds = 30;

    // The process-wide instance, made on first use.
    static AdLogicMan* getInstance();

    // The server's rules. Only the first configuration that takes effect counts;
    // it takes effect once its scheduled location has a manager (kzq::AdMan),
    // and then, with ads enabled, prepares an ad there and starts the timer. An
    // interval table without rows, or with an empty row, is refused whole (an
    // "error:" line, nothing kept); waits below kMinScheduleWaitSeconds, a
    // maximum below its minimum and negative weights are raised, each with an
    // "error:" line.
    void setConfig(const AdLogicConfig& config);
    // Nothing when enable equals the current state (resetCount not applied
    // either). Enabling, once configured, prepares an ad and starts the timer
    // with a wait from the current count's row, then with resetCount puts the
    // counts back to 0; disabling stops the timer (a pending delayed show still
    // happens).
    void enableAd(bool enable, bool resetCount);
    // Shows the ad prepared at the location and prepares the next, at once or
    // after the server's delay; at the scheduled location it also counts the
    // ad (once per finished load) and re-times the timer. Nothing when disabled.
    void showAd(int location);
    // The app came back: an ad at the scheduled location after a delay of at
    // least 0.1 s, when enabled, configured and the server asks for it.
    void onAppEnterForeground();
    // Prepares an ad at the location when enabled.
    void loadAd(int location);
    // Whether ads are enabled and the location has a manager.
    bool isAdLocationEnabled(int location) const;

    bool isEnabled() const { return enabled_; }
    bool isConfigured() const { return configured_; }
    // Ads counted at the scheduled location; selects the row of the interval table.
    int getShownCount() const { return shownCount_; }
    // The rules last kept (all zero until the server sends acceptable ones).
    const AdLogicConfig& getConfig() const { return config_; }

private:
    AdLogicMan() = default;
    ~AdLogicMan() override;

    // Starts (or re-times) or stops the repeating timer at the scheduled location.
    void scheduleAd(bool on);
    // A wait drawn from the row of the current count, seconds.
    int getScheduleAdInterval() const;
    void doShowAd(int location, bool force);
    void onDelayedShow();
    void onAdLoadedSuccess(WEvent* event);

    AdLogicConfig config_;
    bool configured_ = false;
    bool enabled_ = true;
    int shownCount_ = 0;
    // shownCount_ + 1 once an ad of the scheduled location has loaded; the
    // count only advances below it.
    int loadedMark_ = 0;
    // The location of the delayed show that is pending.
    int delayedLocation_ = 0;
};

}  // namespace kzq
