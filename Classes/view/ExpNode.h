// The player's level badge and experience bar in the top bar of the lobby and the
// slot scene; a level-up opens the level-up popup.
#pragma once

#include <cstdint>

#include "engine/nodes/Node.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine
namespace kzq {
class WEvent;
}

class ExpNode : public engine::Node {
public:
    // Seconds the bar takes: filling to the end of a level, and any other move.
    static constexpr float kFillToEndSeconds = 0.5f;
    static constexpr float kFillSeconds = 1.0f;

    // A new node laid out with level "0" and an empty bar; null on failure.
    static ExpNode* create();
    bool init() override;

    // The share of a level's experience, 0..100; 100 at or beyond the top of the
    // level-experience table and for a level whose requirement is 0 or less.
    static float percentOf(int level, int64_t exp);

    // Shows the player's level and experience.
    void showLevelExp(bool animate);
    // Shows (level, exp), animated or at once; an older level, or no more experience
    // within the shown level, changes nothing. A new level animates the bar to the end,
    // switches the label, then fills from 0.
    void showLevelExp(int level, int64_t exp, bool animate);
    // The label shows the shown level, fitted to 16 points.
    void showLevel();

    // Listens to the game's level-ups and experience changes while on stage.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // "kEventTypeLevelUp" (a LevelUpEvent): the game core's level-up, then the popup.
    void onLevelUp(kzq::WEvent* event);
    // "kEventTypeExpChanged": shows the player's level and experience, animated.
    void onExpChanged(kzq::WEvent* event);

    int getShownLevel() const { return shownLevel_; }
    int64_t getShownExp() const { return shownExp_; }

    engine::Label* levelLabel = nullptr;           // child
    engine::ProgressTimer* progressBar = nullptr;  // child
    float fontSize = 16.0f;

private:
    int shownLevel_ = 0;
    int64_t shownExp_ = 0;
};
