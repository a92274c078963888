// The leaderboard front end: enabled from the channel configuration when the
// platform has a leaderboard; every call acts only while enabled.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/WEventDispatcher.h"

namespace kzq {

constexpr const char* kEventTypeLeaderboardAuthSuccess = "kEventTypeLeaderboardAuthSuccess";
constexpr const char* kEventTypeLeaderboardAuthFailed = "kEventTypeLeaderboardAuthFailed";

class LeaderboardHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static LeaderboardHelper* getInstance();

    // Enabled when on is true and the platform has a leaderboard (asked once,
    // on the first call); disabled on false.
    void enable(bool on);
    bool isEnabled() const { return _enabled; }
    // The platform's answer: true on Android.
    bool isLeaderboardAvailable();

    // Forwarded to the platform only while enabled (empty on Android).
    void authenticateLocalPlayer();
    // score in the leaderboard's own unit (whole coins, levels).
    void submitScore(const std::string& category, int64_t score);
    // percent of the achievement reached, 0 to 100.
    void reportAchievement(const std::string& id, float percent);
    void resetAchievements();
    void showLeaderboard();
    // scope: the platform's time scope of the board.
    void showLeaderboardWithCategory(const std::string& category, int scope);
    void showAchievements();

    // Authentication outcomes: each dispatches its event on the instance.
    void onAuthSuccess();
    void onAuthFailed();

private:
    LeaderboardHelper() = default;
    static bool _enabled;
    int available_ = -1;  // -1 not asked yet, else 0 or 1
};

}  // namespace kzq
