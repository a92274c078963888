// The daily bonus: six days of the streak with their coin or experience rewards;
// today's is collected once, then the popup can be closed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/RewardFlight.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class DailyBonusPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "DailyBonusPopup";
    static constexpr const char* kSceneFile = "ccb/DailyBonusPopup.ccbi";

    // Days shown: the streak's current day and the ones around it.
    static constexpr int kDaysShown = 6;
    // Reward kinds of the table.
    static constexpr int kRewardExp = 0;
    static constexpr int kRewardCoins = 1;

    // One day's reward: its kind (kRewardExp, any other value coins) and amount
    // (hundredths of a coin or of experience).
    struct Reward {
        int kind = kRewardCoins;
        int64_t amount = 0;
    };
    // The reward table in force: the server's types and percents, or the built-in
    // ones (with an "error:" line) when the server's cannot be read for every day
    // (no types, or fewer percents than the types and two more).
    struct Table {
        std::vector<int32_t> types;
        std::vector<int32_t> percents;
    };
    static Table rewardTable();
    // The reward of the streak day with 0-based index dayIndex for the player's level:
    // the percent of ten times the highest per-line bet (coins) or of the level's
    // experience (experience); past the typed days coins and experience alternate.
    static Reward rewardOf(int dayIndex, const Table& table);

    // A new view with every member null (the loader's node factory); null on failure.
    static DailyBonusPopup* create();
    DailyBonusPopup();

    // "collectBtnCallBack": collects today's reward once and flies its icons to the heads-up display.
    void collectBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* collectBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelClose = nullptr;
    engine::Label* title = nullptr;
    std::vector<engine::Node*> cells;    // "bonus1" ... "bonus6"
    std::vector<engine::Label*> labels;  // "label1" ... "label6"

    // Today's cell (the scene file's "bonus1") and reward.
    engine::Node* getTodayCell() const { return todayCell_; }
    const Reward& getTodayReward() const { return today_; }
    bool isCollected() const { return collected_; }

    // Going away before the first icon landed still refreshes the heads-up display
    // and plays a queued level-up.
    void onExit() override;

protected:
    // The close button off, the texts, today's cell put in place, each day's icon,
    // amount, caption and stamp.
    void onLoaded() override;

private:
    // The stamp on today's cell once collected.
    void stampToday();

    engine::Node* todayCell_ = nullptr;  // one of the cells
    Reward today_;
    bool collected_ = false;
    RewardFlight flight_;
};

class DailyBonusPopupLoader : public ViewLoader<DailyBonusPopupLoader, DailyBonusPopup> {};
