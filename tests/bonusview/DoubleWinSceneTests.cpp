// The double-up card game played by touch: guesses won and lost, take pressed twice.
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "support/GameFixture.h"
#include "view/bonus/DoubleWinScene.h"

namespace bonustest {
namespace {

constexpr int64_t kStake = 1000;

class DoubleWinSceneTest : public BonusPlayTest {
protected:
    DoubleWinScene* start() {
        enterMachine(1);
        Game* game = Game::getInstance();
        game->coins = kStartCoins;
        game->lastWinCoins = kStake;
        LogicMan::getInstance()->startDoubleWinGame();
        advance(0.7);
        return engine::testing::NodeFinder::findByClass<DoubleWinScene>(scene());
    }
    // Waits for the face-down cards and taps card index; the multiplier.
    int guess(DoubleWinScene* view, int index) {
        if (!stepUntil([&] { return view->cardMenus[static_cast<size_t>(index)]->isVisible(); }, 6.0)) return -1;
        tapNode(view->cardButtons[static_cast<size_t>(index)]);
        return view->game().multiplier();
    }
};

// The dealer's card and the faces show, turn back and gather; then a tap on a
// card settles the stake at once: the coins rise by 3 s (suit) or s (colour),
// or fall by s. A second card in the same round does nothing. After a win take
// and double work; after a loss the game ends 2 s after the last card turned.
TEST_F(DoubleWinSceneTest, GuessesSettleTheStakeAtOnce) {
    int outcomes[5] = {};
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        events->names.clear();
        kzq::Random::seed(seed);
        DoubleWinScene* view = start();
        ASSERT_NE(view, nullptr);
        Game* game = Game::getInstance();
        EXPECT_EQ(view->winLabel->getString(), "$10.00");
        EXPECT_EQ(view->doubleHintLabel->getString(), "Colour doubles to $20");
        EXPECT_EQ(view->quadHintLabel->getString(), "Suit quadruples to $40");
        EXPECT_FALSE(view->takeButton->isEnabled());
        const int index = static_cast<int>(seed % 8);
        const int multiplier = guess(view, index);
        ASSERT_GE(multiplier, 0);
        ++outcomes[multiplier];
        tapNode(view->cardButtons[static_cast<size_t>((index + 1) % 8)]);
        EXPECT_EQ(view->game().rounds(), 1);
        const int64_t expected = multiplier == 0 ? kStartCoins - kStake : kStartCoins + (multiplier - 1) * kStake;
        EXPECT_EQ(game->coins, expected);
        EXPECT_EQ(game->lastWinCoins, multiplier * kStake);
        if (multiplier == 0) {
            advance(0.6);  // the chosen card has turned: the stake shows at once
            EXPECT_EQ(view->winLabel->getString(), "$0.00");
            ASSERT_TRUE(handedBackToSlotScene(5.0));
        } else {
            ASSERT_TRUE(stepUntil([&] { return view->takeButton->isEnabled(); }, 3.0));
            EXPECT_EQ(view->winLabel->getString(), "$" + std::to_string(multiplier * kStake / 100) + ".00");
            testsupport::TrackJournal track;
            const engine::Vec2 take = centreOf(view->takeButton);
            tap(take);
            tap(take);
            ASSERT_TRUE(handedBackToSlotScene(1.0));
            ASSERT_EQ(track.named("doubleWin").size(), 1u);
            EXPECT_EQ(track.named("doubleWin")[0].at("times"), "1");
        }
        EXPECT_EQ(eventCount(kEventTypeDoubleWinGameEnd), 1u);
        EXPECT_EQ(game->coins, expected);
    }
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[2] + outcomes[4], 0);
}

// Double stakes the whole stake on a new round; the take passes the stake at
// entry and the number of guesses.
TEST_F(DoubleWinSceneTest, DoublingPlaysANewRoundWithTheWholeStake) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
        kzq::Random::seed(seed);
        events->names.clear();
        DoubleWinScene* view = start();
        ASSERT_NE(view, nullptr);
        // The suit of the first lower card: a colour guess on the upper row
        // is the likelier win, so look for a seed that wins twice.
        if (guess(view, 4) == 0) {
            ASSERT_TRUE(handedBackToSlotScene(5.0));
            continue;
        }
        ASSERT_TRUE(stepUntil([&] { return view->doubleButton->isEnabled(); }, 3.0));
        const int64_t stake = Game::getInstance()->lastWinCoins;
        tapNode(view->doubleButton);
        EXPECT_FALSE(view->doubleButton->isEnabled());
        EXPECT_EQ(view->doubleHintLabel->getString(), "Colour doubles to $" + std::to_string(2 * stake / 100));
        const int second = guess(view, 5);
        EXPECT_EQ(view->game().rounds(), 2);
        EXPECT_EQ(Game::getInstance()->lastWinCoins, second * stake);
        if (second == 0) {
            ASSERT_TRUE(handedBackToSlotScene(5.0));
            continue;
        }
        ASSERT_TRUE(stepUntil([&] { return view->takeButton->isEnabled(); }, 3.0));
        testsupport::TrackJournal track;
        tapNode(view->takeButton);
        ASSERT_TRUE(handedBackToSlotScene(1.0));
        EXPECT_EQ(track.named("doubleWin").at(0).at("times"), "2");
        EXPECT_EQ(track.named("doubleWin").at(0).at("initCoins"), "10.00");
        return;
    }
    FAIL() << "no seed won twice";
}

}  // namespace
}  // namespace bonustest
