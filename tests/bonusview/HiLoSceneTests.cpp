// The hi-lo game's two views played to their end by touch.
#include <algorithm>
#include <string>

#include "bonusview/BonusPlayFixture.h"
#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "view/ShowUtils.h"
#include "view/bonus/ForestBonusScene.h"
#include "view/bonus/MagicBonusScene.h"

namespace bonustest {
namespace {

class HiLoSceneTest : public BonusPlayTest {
protected:
    // Guesses the likelier side on every digit until the game ends: the first
    // roll settles on the starting digit before the buttons work, each roll
    // settles on the drawn digit, taps during a roll guess nothing, the win is
    // paid once when the game is over and the game ends 3 s later.
    template <class View>
    void playToTheEnd(View* view, const char* music);
};

template <class View>
void HiLoSceneTest::playToTheEnd(View* view, const char* music) {
    ASSERT_NE(view, nullptr);
    Game* game = Game::getInstance();
    const HiLoGame& logic = view->game();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_EQ(view->descLabel->getString().find('%'), std::string::npos);
    EXPECT_EQ(view->higherLabel->getString(), "HIGHER");
    EXPECT_EQ(view->coinLabels[0]->getString(),
              ShowUtils::showCoin(logic.totalBet() * logic.payouts()[0], "$", false, 0));
    EXPECT_EQ(view->coinLabels[11]->getOpacity(), 120);
    EXPECT_FALSE(view->higherButton->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return view->higherButton->isEnabled(); }, 8.0));
    EXPECT_EQ(view->board().digitLabel()->getString(), std::to_string(logic.digit()));
    int guesses = 0;
    while (!logic.over()) {
        ASSERT_TRUE(stepUntil([&] { return view->higherButton->isEnabled() || logic.over(); }, 10.0));
        if (logic.over()) break;
        const bool higher = logic.digit() <= 5;
        tapNode(higher ? view->higherButton : view->lowerButton);
        ++guesses;
        ASSERT_EQ(logic.guessIndex(), guesses - 1);
        // A second tap while the digit rolls guesses nothing.
        tapNode(view->lowerButton);
        EXPECT_EQ(logic.guessIndex(), guesses - 1);
        EXPECT_EQ(game->coins, kStartCoins);
        ASSERT_TRUE(stepUntil([&] { return !view->board().rolling(); }, 8.0));
        EXPECT_EQ(view->board().digitLabel()->getString(), std::to_string(logic.digit()));
        if (!logic.lost()) {
            EXPECT_EQ(view->coinLabels[static_cast<size_t>(logic.guessIndex())]->getOpacity(), 255);
        }
    }
    EXPECT_EQ(guesses, logic.winIndex() + 1 + (logic.lost() ? 1 : 0));
    // The pay-in comes with the end of the last roll or row, the end 3 s later.
    ASSERT_TRUE(stepUntil([&] { return game->coins != kStartCoins; }, 3.0));
    EXPECT_EQ(game->coins, kStartCoins + logic.win());
    // The view and its game go with the scene: keep what the checks need.
    const int64_t win = logic.win();
    const size_t endsBefore = eventCount(kEventTypeBonusGameEnd);
    advance(2.9);
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), endsBefore);
    ASSERT_TRUE(handedBackToSlotScene(1.0));
    EXPECT_EQ(eventCount(kEventTypeBonusGameEnd), endsBefore + 1);
    EXPECT_EQ(game->coins, kStartCoins + win);
    EXPECT_EQ(game->bonusWinCoins, win);
    const auto played = audio->pathsOf(engine::AudioCall::Op::PLAY_MUSIC);
    EXPECT_NE(std::find(played.begin(), played.end(), music), played.end());
    // The music stopped as the game left.
    EXPECT_FALSE(audio->pathsOf(engine::AudioCall::Op::STOP_MUSIC).empty());
}

TEST_F(HiLoSceneTest, ForestPlaysToItsEnd) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        kzq::Random::seed(seed);
        enterMachine(3);
        playToTheEnd(startBonusGame<ForestBonusScene>(), "audio/forest_bonusgame_bg.mp3");
    }
}

TEST_F(HiLoSceneTest, MagicPlaysToItsEnd) {
    enterMachine(6);
    playToTheEnd(startBonusGame<MagicBonusScene>(), "audio/magic_bonusgame_bg.mp3");
}

}  // namespace
}  // namespace bonustest
