// The multi-row game played to its end by touch.
#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/ShowUtils.h"
#include "view/bonus/FruitBonusScene.h"

namespace bonustest {
namespace {

using FruitSceneTest = BonusPlayTest;

// Rows move in once the scene has come in; each pick pays its prize at once
// (coins credited elsewhere meanwhile stay), the row is shown, and after the
// bomb or the last row the game pays nothing more and ends 2 s after the
// row was shown.
TEST_F(FruitSceneTest, RowsArePickedToTheEnd) {
    Game* game = Game::getInstance();
    for (const uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        events->names.clear();
        kzq::Random::seed(seed);
        enterMachine(9);
        game->coins = kStartCoins;
        FruitBonusScene* view = startBonusGame<FruitBonusScene>();
        ASSERT_NE(view, nullptr);
        const MultiRowGame& logic = view->game();
        EXPECT_EQ(view->titleLabel->getString(), "UNCOVER A PRIZE ON EVERY ROW");
        int64_t elsewhere = 0;
        int rows = 0;
        while (!logic.gameOver()) {
            ASSERT_TRUE(stepUntil([&] { return view->choosing(); }, 6.0));
            const int cover = (rows + static_cast<int>(seed)) % MultiRowGame::kCovers;
            tapNode(view->lightButtons[static_cast<size_t>(cover)]);
            ++rows;
            tapNode(view->lightButtons[static_cast<size_t>((cover + 1) % MultiRowGame::kCovers)]);
            ASSERT_EQ(logic.row(), rows) << "a second cover picked in the same row";
            EXPECT_EQ(logic.chosenIndex(), cover);
            EXPECT_EQ(game->coins, kStartCoins + elsewhere + logic.totalWin());
            if (rows == 1) {
                game->setCoins(game->coins + 300);  // a purchase verified during the game
                elsewhere = 300;
            }
            // The row's prizes show on every place, and the total is counted, in 1.5 s.
            advance(1.6);
            for (const engine::Sprite* place : view->darkSprites) EXPECT_TRUE(place->isVisible());
        }
        const int64_t win = logic.totalWin();
        EXPECT_EQ(view->winLabel->getString(), ShowUtils::showCoin(win, "$", false, 0));
        ASSERT_TRUE(handedBackToSlotScene(3.0));
        EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
        EXPECT_EQ(game->coins, kStartCoins + elsewhere + win);
        EXPECT_EQ(game->bonusWinCoins, win);
    }
}

}  // namespace
}  // namespace bonustest
