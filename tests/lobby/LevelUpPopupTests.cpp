// The level-up popup: opened by the experience badge for a queued level-up, the
// new level and its reward, the turn-over to an unlocked machine, and the next
// queued event once it goes.
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"
#include "view/ExpNode.h"
#include "view/LevelUpPopup.h"

namespace {

// Puts an experience badge on the scene, because it is the badge that answers a level-up event by
// opening the popup. Without it the queue would be played and nothing would appear.
class LevelUpPopupTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Follows the base SetUp, which provides the scene. Should the badge not be created, the
        // tests stop at their check for a null popup.
        if (ExpNode* badge = ExpNode::create()) {
            badge->setPosition(engine::Vec2(212, 291));
            scene()->addChild(badge);
        }
        step();
    }
    // A level-up queued by the game core and played, as after a spin.
    LevelUpPopup* playLevelUp(bool unlocked, int oldLevel, int newLevel) {
        // The level is raised first, as in the game, where the new level is already in force when
        // the queued event is played.
        Game::getInstance()->level = newLevel;
        LogicMan::getInstance()->delayLevelUpEvent(new LevelUpEvent(unlocked, oldLevel, newLevel));
        // Queuing alone opens nothing; this call plays the queue, and the frames after it let the
        // popup appear and finish opening.
        LogicMan::getInstance()->checkDelayedEvent();
        step();
        advance(0.4);
        return popupOnScene<LevelUpPopup>();
    }
    size_t heard(const char* type) const {
        size_t n = 0;
        for (const std::string& name : events->names) n += name == type ? 1 : 0;
        return n;
    }
};

// The level jumps from 3 to 6 in one go. The popup must show the level reached and the reward of
// level 6, not those of the steps between.
TEST_F(LevelUpPopupTest, TheBadgeOpensItWithTheNewLevelAndItsReward) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Empties the record of sounds, so that the calls checked below come from this popup.
    audio->clearCalls();
    LevelUpPopup* popup = playLevelUp(false, 3, 6);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->oldLevel, 3);
    EXPECT_EQ(popup->newLevel, 6);
    EXPECT_EQ(popup->labelTitle->getString(), "LEVEL UP!");
    EXPECT_EQ(popup->labelConfirm->getString(), "OK");
    // The reward is kept in hundredths and shown in whole units, hence the division by 100.
    EXPECT_EQ(popup->labelCoin->getString(), "$" + std::to_string(ConfigMan::getInstance()->getRewardCoin(6) / 100));
    auto* digits = dynamic_cast<engine::LabelAtlas*>(popup->getLevelDigits());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "6");
    EXPECT_EQ(digits->getParent(), popup->bg);
    // Sharing is never offered, whatever the scene file says.
    EXPECT_FALSE(popup->shareBtn->isVisible());
    EXPECT_FALSE(popup->labelShare->isVisible());
    // The sounds stop for the level-up's own.
    EXPECT_GT(audio->countCalls(engine::AudioCall::Op::STOP_ALL_EFFECTS), 0u);
    EXPECT_EQ(audio->pathsOf(engine::AudioCall::Op::PLAY_EFFECT).back(), "audio/levelup.mp3");
    // The glow turns.
    const float angle = popup->light->getRotation();
    advance(1.0);
    // A quarter turn in a second; the 2 degrees of slack allow for the length of a frame.
    EXPECT_NEAR(popup->light->getRotation() - angle, 90.0f, 2.0f);
}

// With no machine to show there is no second face, so one press is enough. The closing plays the
// next queued event at once, with no frame run in between.
TEST_F(LevelUpPopupTest, WithoutAnUnlockTheFirstPressClosesAndTheQueueGoesOn) {
    LevelUpPopup* popup = playLevelUp(false, 3, 4);
    ASSERT_NE(popup, nullptr);
    // Another event waits behind it.
    LogicMan::getInstance()->delayEvent(new kzq::WEvent(kEventTypeShowBetResults));
    tapNode(popup->confirmBtn);
    EXPECT_EQ(popupOnScene<LevelUpPopup>(), nullptr);
    EXPECT_EQ(heard(kEventTypeShowBetResults), 1u);
}

// The first press turns the card instead of closing it, and the second closes it, whether the turn
// is over or not. The second case presses at 0.3 seconds to catch a card still in motion.
TEST_F(LevelUpPopupTest, AnUnlockTurnsTheCardToTheNewestMachineThenClosesOnTheNextPress) {
    struct Case {
        const char* what;
        double pressAgainAfter;  // seconds after the first press
    };
    const Case cases[] = {{"after the turn", 1.1}, {"during the turn", 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::getInstance()->unlockedSlots = {1, 2, 3, 4};  // machines 3 and 4 came with this level
        LevelUpPopup* popup = playLevelUp(true, 19, 20);
        ASSERT_NE(popup, nullptr);
        tapNode(popup->confirmBtn);
        EXPECT_TRUE(popup->isTurned());
        EXPECT_EQ(popupOnScene<LevelUpPopup>(), popup);
        if (c.pressAgainAfter > 1.0) {
            // By 0.55 seconds the card has changed its face, though it is not flat yet. The old
            // face's nodes have then left the tree, and the popup's pointers to the coin and its
            // label must still be valid for the checks here.
            advance(0.55);
            EXPECT_EQ(popup->labelTitle->getString(), "NEW MACHINE UNLOCKED!");
            EXPECT_EQ(popup->coinIcon->getParent(), nullptr);
            EXPECT_EQ(popup->labelCoin->getParent(), nullptr);
            EXPECT_EQ(popup->getLevelDigits(), nullptr);
            // Two machines came at once, and the last in the unlocked list, 4, is the one shown.
            const SlotConfig* newest = ConfigMan::getInstance()->getSlotConfig(4);
            EXPECT_EQ(popup->sprite->getTexture(),
                      engine::TextureCache::getInstance()->addImage(newest->getSlotIcon()));
            advance(c.pressAgainAfter - 0.55);
            EXPECT_FLOAT_EQ(popup->bg->getCameraOrbitAngleZ(), 0.0f);  // flat again
        } else {
            advance(c.pressAgainAfter);
        }
        tapNode(popup->confirmBtn);
        EXPECT_EQ(popupOnScene<LevelUpPopup>(), nullptr);
        // Runs a frame after the closing, so that the next case starts from a settled scene.
        step();
    }
}

}  // namespace
