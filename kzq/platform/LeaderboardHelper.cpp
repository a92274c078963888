#include "kzq/platform/LeaderboardHelper.h"

#include "kzq/android/AndroidLeaderboardHelper.h"

namespace kzq {

bool LeaderboardHelper::_enabled = false;

LeaderboardHelper* LeaderboardHelper::getInstance() {
    static LeaderboardHelper instance;
    return &instance;
}

bool LeaderboardHelper::isLeaderboardAvailable() {
    return AndroidLeaderboardHelper::getInstance()->isLeaderboardAvailable();
}

void LeaderboardHelper::enable(bool on) {
    if (available_ < 0) available_ = isLeaderboardAvailable() ? 1 : 0;
    _enabled = on && available_ == 1;
}

void LeaderboardHelper::authenticateLocalPlayer() {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->authenticateLocalPlayer();
}

void LeaderboardHelper::submitScore(const std::string& category, int64_t score) {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->submitScore(category, score);
}

void LeaderboardHelper::reportAchievement(const std::string& id, float percent) {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->reportAchievement(id, percent);
}

void LeaderboardHelper::resetAchievements() {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->resetAchievements();
}

void LeaderboardHelper::showLeaderboard() {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->showLeaderboard();
}

void LeaderboardHelper::showLeaderboardWithCategory(const std::string& category, int scope) {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->showLeaderboardWithCategory(category, scope);
}

void LeaderboardHelper::showAchievements() {
    if (_enabled) AndroidLeaderboardHelper::getInstance()->showAchievements();
}

void LeaderboardHelper::onAuthSuccess() { dispatchEvent(kEventTypeLeaderboardAuthSuccess); }

void LeaderboardHelper::onAuthFailed() { dispatchEvent(kEventTypeLeaderboardAuthFailed); }

}  // namespace kzq
