// The pick game's three views played to their end by touch.
#include <algorithm>
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/ShowUtils.h"
#include "view/bonus/ChristmasBonusScene.h"
#include "view/bonus/HallowmasBonusScene.h"
#include "view/bonus/PirateBonusScene.h"

namespace bonustest {
namespace {

// Taps the first closed symbol whenever the board takes a tap, to the end:
// every prize is paid at its tap, coins credited elsewhere meanwhile stay, a
// tap while an opening runs opens nothing, and 4 s after the second end mark
// a fresh slot scene hears the end.
class PickSceneTest : public BonusPlayTest {
protected:
    template <class View>
    void playToTheEnd(View* view, const char* markName, bool rings);
};

template <class View>
void PickSceneTest::playToTheEnd(View* view, const char* markName, bool rings) {
    ASSERT_NE(view, nullptr);
    Game* game = Game::getInstance();
    const PickGame& logic = view->game();
    EXPECT_NE(view->titleLabel->getString().find(markName), std::string::npos) << view->titleLabel->getString();
    EXPECT_EQ(view->titleLabel->getString().find('%'), std::string::npos);
    EXPECT_EQ(view->winLabel->getString(), "$0");
    const std::vector<engine::ControlButton*>& closed = view->board().closedSymbols();
    // Waiting, a few closed symbols rock every 1.5 s (the christmas bells ring).
    advance(1.6);
    const size_t rocking = std::count_if(closed.begin(), closed.end(), [](const engine::ControlButton* b) {
        return b->getNumberOfRunningActions() > 0;
    });
    EXPECT_GE(rocking, 1u);
    EXPECT_LE(rocking, 3u);
    int64_t elsewhere = 0;
    int taps = 0;
    while (!logic.over()) {
        ASSERT_TRUE(stepUntil([&] { return closed.front()->isEnabled(); }, 5.0)) << "tap " << taps;
        engine::ControlButton* first = closed.front();
        tapNode(first);
        ++taps;
        // A second symbol tapped at once: nothing opens while the first does.
        if (!logic.over() && closed.size() > 1) tapNode(closed.front());
        EXPECT_EQ(logic.pickIndex(), taps - 1);
        EXPECT_EQ(game->coins, kStartCoins + elsewhere + logic.totalWin());
        if (taps == 1) {
            game->setCoins(game->coins + 700);  // a rating reward credited during the game
            elsewhere = 700;
        }
    }
    EXPECT_EQ(taps, logic.pieceCount() + 2);
    // When the last opening is over the rest of the list shows on the symbols
    // left, and 4 s later the game ends.
    ASSERT_TRUE(stepUntil(
        [&] {
            return std::all_of(view->symbolButtons.begin(), view->symbolButtons.end(),
                               [](const engine::ControlButton* b) { return b == nullptr; });
        },
        5.0));
    advance(3.9);
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 0u);
    EXPECT_EQ(view->winLabel->getString(), ShowUtils::showCoin(logic.totalWin(), "$", false, 0));
    for (const engine::Sprite* mark : view->markSprites) EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_EQ(effectCount("audio/christmas_bonusgame_ring.mp3") > 0, rings);
    // The view and its game go with the scene: keep what the checks need.
    const int64_t win = logic.totalWin();
    ASSERT_TRUE(handedBackToSlotScene(1.0));
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
    EXPECT_EQ(game->coins, kStartCoins + elsewhere + win);
    EXPECT_EQ(game->bonusWinCoins, win);
}

TEST_F(PickSceneTest, PiratePlaysToItsEnd) {
    enterMachine(1);
    playToTheEnd(startBonusGame<PirateBonusScene>(), "skull", false);
}

TEST_F(PickSceneTest, ChristmasPlaysToItsEndWithBombsAndBells) {
    enterMachine(4);
    ChristmasBonusScene* view = startBonusGame<ChristmasBonusScene>();
    playToTheEnd(view, "bomb", true);
}

TEST_F(PickSceneTest, HallowmasPlaysToItsEnd) {
    enterMachine(11);
    playToTheEnd(startBonusGame<HallowmasBonusScene>(), "skull", false);
}

}  // namespace
}  // namespace bonustest
