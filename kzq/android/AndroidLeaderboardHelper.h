// The leaderboard on Android: the platform has none the game uses, so every
// operation is empty and the leaderboard counts as available.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class AndroidLeaderboardHelper {
public:
    // The process-wide instance, made on first use.
    static AndroidLeaderboardHelper* getInstance();

    // True.
    bool isLeaderboardAvailable() const { return true; }
    // Do nothing.
    void authenticateLocalPlayer() {}
    void submitScore(const std::string& category, int64_t score) {
        (void)category;
        (void)score;
    }
    void reportAchievement(const std::string& id, float percent) {
        (void)id;
        (void)percent;
    }
    void resetAchievements() {}
    void showLeaderboard() {}
    void showLeaderboardWithCategory(const std::string& category, int scope) {
        (void)category;
        (void)scope;
    }
    void showAchievements() {}
};

}  // namespace kzq
