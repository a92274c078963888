// The timed free-coin bonus in the lobby's bottom bar: offline until the server time is
// known, then a countdown with a filling bar, then the coins to collect.
#pragma once

#include <cstdint>

#include "engine/nodes/Node.h"

namespace engine {
class Label;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}  // namespace engine

class BonusNode : public engine::Node {
public:
    // Seconds between refreshes; the animation played while the bonus can be collected.
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr const char* kCoinAnimFile = "ccb/BonusCoinAnim.ccbi";

    // A new node laid out offline (time group with "offline", coin group hidden, the
    // collect button disabled); null on failure.
    static BonusNode* create();
    bool init() override;

    // Refreshes once at once, then every second while on stage.
    void onEnterTransitionDidFinish() override;
    // One refresh from the game clock: the countdown and bar, the switch to the coins
    // to collect (once), or the coins growing while collectable. Nothing offline.
    void update(float dt) override;
    // The collect button: the game core collects, and the countdown starts again.
    void collectBtnCallBack();

    // The amount collectable now (hundredths) and the bar's share (0..100), for
    // `now` against the last collection at `bonusTime` with a fill time `fill` (s).
    static int64_t amountAt(int64_t now, int64_t bonusTime, int64_t fill, int64_t full, float& percent, bool& partial);

    engine::MenuItemImage* collectButton = nullptr;  // child of its menu
    engine::Node* progressGroup = nullptr;
    engine::Node* coinGroup = nullptr;
    engine::Node* timeGroup = nullptr;
    engine::Sprite* progressBackground = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Node* animationHolder = nullptr;
    float fontSize = 16.0f;

private:
    void showCountdown(int64_t left, int64_t wait);
    void showCollectable(int64_t now, int64_t bonusTime, int64_t fill, int64_t full);
};
