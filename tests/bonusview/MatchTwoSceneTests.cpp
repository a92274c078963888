// The match-two game's three views played to their end by touch.
#include <algorithm>
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/ShowUtils.h"
#include "view/bonus/EgyptBonusScene.h"
#include "view/bonus/JewelBonusScene.h"
#include "view/bonus/SeaBonusScene.h"

namespace bonustest {
namespace {

class MatchTwoSceneTest : public BonusPlayTest {
protected:
    // Taps the first closed tile of the level whenever the tiles take a tap:
    // the tiles appear one every 0.1 s, a tap while one opens opens nothing,
    // a completed zero pair leads to the next level, and the paying pair pays
    // once and ends the game at once. Returns the levels played.
    template <class View>
    int playToTheEnd(View* view);
};

template <class View>
int MatchTwoSceneTest::playToTheEnd(View* view) {
    if (view == nullptr) {
        ADD_FAILURE() << "no view";
        return 0;
    }
    Game* game = Game::getInstance();
    const MatchTwoGame& logic = view->game();
    EXPECT_EQ(view->titleLabel->getString().find('%'), std::string::npos);
    const auto closedTile = [&]() -> engine::ControlButton* {
        for (engine::Node* tile : view->levelButtons[static_cast<size_t>(logic.level())]) {
            auto* button = dynamic_cast<engine::ControlButton*>(tile);
            if (button != nullptr && button->isEnabled()) return button;
        }
        return nullptr;
    };
    int levels = 0;
    int level = -1;
    while (!view->hasEnded()) {
        if (!stepUntil([&] { return view->hasEnded() || closedTile() != nullptr; }, 6.0)) {
            ADD_FAILURE() << "the tiles never took a tap";
            return levels;
        }
        if (view->hasEnded()) break;
        if (logic.level() != level) {
            level = logic.level();
            ++levels;
            const auto range = logic.range(level);
            EXPECT_EQ(view->descLabel->getString(), "Level " + std::to_string(level + 1) + ": win " +
                                                        ShowUtils::showCoin(logic.worth(range.first), "$", false, 0) +
                                                        " to " +
                                                        ShowUtils::showCoin(logic.worth(range.second), "$", false, 0) +
                                                        ". Match two to reach \"NEXT LEVEL\"");
        }
        const int taps = logic.tapCount();
        tapNode(closedTile());
        EXPECT_EQ(logic.tapCount(), taps + 1);
        if (engine::ControlButton* other = closedTile()) tapNode(other);
        EXPECT_EQ(logic.tapCount(), taps + 1) << "a second tile opened while one opens";
        EXPECT_EQ(game->coins, kStartCoins);
        if (logic.paid()) {
            const int64_t win = logic.win();
            // 2 s of pulses, then the pay-in and the end at once.
            EXPECT_TRUE(stepUntil([&] { return view->hasEnded(); }, 3.0));
            EXPECT_EQ(game->coins, kStartCoins + win);
            EXPECT_TRUE(handedBackToSlotScene(1.0));
            EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
            EXPECT_EQ(game->coins, kStartCoins + win);
            EXPECT_EQ(game->bonusWinCoins, win);
            return levels;
        }
    }
    ADD_FAILURE() << "ended without a paying pair";
    return levels;
}

TEST_F(MatchTwoSceneTest, EveryThemeReachesItsPayingPair) {
    // Seeds whose games go through one, two and three levels.
    int mostLevels = 0;
    for (const int machine : {2, 5, 7}) {
        for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE("machine " + std::to_string(machine) + " seed " + std::to_string(seed));
            events->names.clear();
            kzq::Random::seed(seed);
            enterMachine(machine);
            int played = 0;
            switch (machine) {
                case 2: played = playToTheEnd(startBonusGame<SeaBonusScene>()); break;
                case 5: played = playToTheEnd(startBonusGame<EgyptBonusScene>()); break;
                default: played = playToTheEnd(startBonusGame<JewelBonusScene>()); break;
            }
            mostLevels = std::max(mostLevels, played);
        }
    }
    EXPECT_GE(mostLevels, 2);
}

}  // namespace
}  // namespace bonustest
