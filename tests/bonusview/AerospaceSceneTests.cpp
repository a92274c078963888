// The risk-take game played to its end by touch: by risking every chance, and by
// taking a win (twice pressed).
#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/ControlButton.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/ShowUtils.h"
#include "view/bonus/AerospaceBonusScene.h"

namespace bonustest {
namespace {

// A roll shows 55 decoys over 4.7 s.
constexpr double kRollSeconds = 4.7;

class AerospaceSceneTest : public BonusPlayTest {
protected:
    AerospaceBonusScene* start() {
        enterMachine(8);
        return startBonusGame<AerospaceBonusScene>();
    }
};

TEST_F(AerospaceSceneTest, RiskingEveryChanceEndsWithTheLastDraw) {
    AerospaceBonusScene* view = start();
    ASSERT_NE(view, nullptr);
    RiskTakeGame& logic = view->game();
    Game* game = Game::getInstance();
    EXPECT_EQ(view->titleLabel->getString(), "Win from " + ShowUtils::showCoin(logic.minPayout(), "", false, ',') +
                                                 " to " + ShowUtils::showCoin(logic.maxPayout(), "", false, ',') + "!");
    EXPECT_EQ(view->chancesLabel->getString(), "3 chances left");
    EXPECT_FALSE(view->takeButton->isEnabled());
    EXPECT_EQ(view->takeButton->getOpacity(), 100);
    for (int risk = 1; risk <= 3; ++risk) {
        ASSERT_TRUE(stepUntil([&] { return view->riskButton->isEnabled(); }, 1.0)) << "risk " << risk;
        tapNode(view->riskButton);
        EXPECT_EQ(logic.chancesLeft(), 3 - risk);
        EXPECT_FALSE(view->takeButton->isEnabled());
        advance(kRollSeconds - 0.1);
        EXPECT_TRUE(view->rolling());
        // Each decoy stays at least its time, whole frames.
        ASSERT_TRUE(stepUntil([&] { return !view->rolling(); }, 1.5));
        EXPECT_EQ(view->digitLabel()->getString(), ShowUtils::showCoin(logic.currentWin(), "", false, ','));
        EXPECT_EQ(game->coins, kStartCoins);  // paid only at the end
    }
    // The third result ends the game 3 s after it is shown; the buttons stay off.
    EXPECT_FALSE(view->riskButton->isEnabled());
    const int64_t win = logic.currentWin();
    advance(2.8);
    EXPECT_EQ(game->coins, kStartCoins);
    ASSERT_TRUE(handedBackToSlotScene(1.0));
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
    EXPECT_EQ(game->coins, kStartCoins + win);
    EXPECT_EQ(game->bonusWinCoins, win);
}

// Take works once: the second press before the scene has changed pays and
// ends nothing.
TEST_F(AerospaceSceneTest, TakePressedTwicePaysOnce) {
    AerospaceBonusScene* view = start();
    ASSERT_NE(view, nullptr);
    Game* game = Game::getInstance();
    tapNode(view->takeButton);  // nothing to take before the first draw
    EXPECT_FALSE(view->hasEnded());
    tapNode(view->riskButton);
    ASSERT_TRUE(stepUntil([&] { return view->takeButton->isEnabled(); }, kRollSeconds + 1.5));
    const int64_t win = view->game().currentWin();
    const engine::Vec2 take = centreOf(view->takeButton);
    tap(take);
    tap(take);
    view->gameEnd();
    EXPECT_EQ(game->coins, kStartCoins + win);
    ASSERT_TRUE(handedBackToSlotScene(1.0));
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
    EXPECT_EQ(game->coins, kStartCoins + win);
}

}  // namespace
}  // namespace bonustest
