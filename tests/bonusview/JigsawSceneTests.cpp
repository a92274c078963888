// The jigsaw bonus game played to its end by touch.
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "view/ShowUtils.h"
#include "view/bonus/JigsawBonusLayer.h"

namespace bonustest {
namespace {

using JigsawSceneTest = BonusPlayTest;

// Twelve pieces removed one at a time: the k-th shows the k-th drawn
// multiplier, no piece can be removed while one pops up, and 3 s after the
// twelfth the sum times the per-line bet is paid once and a fresh slot scene
// hears the end.
TEST_F(JigsawSceneTest, TwelvePiecesPayTheirSumTimesThePerLineBet) {
    enterMachine(1);
    Game* game = Game::getInstance();
    LogicMan::getInstance()->startJigsawBonusGame();
    advance(0.7);
    auto* view = engine::testing::NodeFinder::findByClass<JigsawBonusLayer>(scene());
    ASSERT_NE(view, nullptr);
    const JigsawGame& logic = *view->game();
    EXPECT_EQ(view->textWin->getString(), "0.00");
    EXPECT_EQ(view->textMultiply->getString(), "0");
    EXPECT_EQ(view->textBet->getString(), ShowUtils::showCoin(logic.perLineBet(), "", false, 0));
    EXPECT_EQ(view->leftLabel->getString(), "12 picks left");
    EXPECT_EQ(view->frameSprite->getChildrenCount(), 1u);  // the machine's picture
    const auto nextPiece = [&]() -> engine::ControlButton* {
        for (engine::ControlButton* piece : view->pieceButtons) {
            if (piece != nullptr) return piece;
        }
        return nullptr;
    };
    int sum = 0;
    for (int pick = 0; pick < 12; ++pick) {
        ASSERT_TRUE(stepUntil([&] { return nextPiece()->isEnabled(); }, 2.0)) << "pick " << pick;
        tapNode(nextPiece());
        tapNode(nextPiece());
        ASSERT_EQ(logic.picksMade(), pick + 1) << "a second piece while one pops up";
        sum += logic.pieceValues()[static_cast<size_t>(pick)];
        EXPECT_EQ(logic.multiplierSum(), sum);
        EXPECT_EQ(view->leftLabel->getString(), std::to_string(11 - pick) + " picks left");
    }
    const int64_t win = logic.win();
    EXPECT_EQ(win, sum * logic.perLineBet());
    advance(1.6);
    EXPECT_EQ(view->textWin->getString(), ShowUtils::showCoin(win, "", true, 0));
    EXPECT_EQ(game->coins, kStartCoins);
    ASSERT_TRUE(handedBackToSlotScene(2.5));
    EXPECT_EQ(eventCount(kEventTypeJigsawBonusGameEnd), 1u);
    EXPECT_EQ(game->coins, kStartCoins + win);
}

}  // namespace
}  // namespace bonustest
