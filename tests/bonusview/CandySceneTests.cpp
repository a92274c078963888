// The roulette game played to its end by touch.
#include <cmath>

#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/bonus/CandyBonusScene.h"

namespace bonustest {
namespace {

using CandySceneTest = BonusPlayTest;

// Each spin turns the wheel six times over 5 s and stops the drawn slice's
// label at the pointer; the higher-level slice labels the next wheel 2 s later,
// a coin slice pays once and the game ends 3 s later.
TEST_F(CandySceneTest, WheelsAreSpunToACoinSlice) {
    Game* game = Game::getInstance();
    int mostWheels = 0;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        events->names.clear();
        kzq::Random::seed(seed);
        enterMachine(10);
        game->coins = kStartCoins;
        CandyBonusScene* view = startBonusGame<CandyBonusScene>();
        ASSERT_NE(view, nullptr);
        RouletteGame& logic = view->game();
        EXPECT_EQ(view->spinLabel->getString(), "SPIN");
        int wheels = 0;
        while (!logic.gameOver()) {
            ASSERT_TRUE(stepUntil([&] { return view->spinButton->isEnabled(); }, 3.0));
            ++wheels;
            EXPECT_EQ(view->wheelGrid->getChildrenCount(), static_cast<size_t>(RouletteGame::getChoiceNum(wheels - 1)));
            EXPECT_LT(view->wheel->getRotation(), 360.0f);
            tapNode(view->spinButton);
            tapNode(view->spinButton);
            EXPECT_EQ(logic.level(), wheels) << "a second spin of the same wheel";
            advance(5.05);
            // The drawn slice's label rests within 0.3 of a slice of the pointer.
            const int n = RouletteGame::getChoiceNum(wheels - 1);
            const int position = logic.getPosIndex(logic.result());
            const engine::Node* label = view->wheelGrid->getChildren()[static_cast<size_t>(position)];
            double direction = std::fmod(label->getRotation() + view->wheel->getRotation() + 90.0, 360.0);
            if (direction > 180.0) direction -= 360.0;
            if (direction < -180.0) direction += 360.0;
            EXPECT_LE(std::fabs(direction), 0.3 * 360.0 / n + 1e-3);
        }
        mostWheels = std::max(mostWheels, wheels);
        const int64_t win = logic.win();
        EXPECT_GT(win, 0);
        EXPECT_EQ(game->coins, kStartCoins + win);
        ASSERT_TRUE(handedBackToSlotScene(4.0));
        EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), 1u);
        EXPECT_EQ(game->coins, kStartCoins + win);
        EXPECT_EQ(game->bonusWinCoins, win);
    }
    EXPECT_GE(mostWheels, 2);
}

}  // namespace
}  // namespace bonustest
