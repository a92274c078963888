// The lobby by touch: what it shows when it has entered, the coin flight of a
// collected bonus, entering a machine, the page gates, the hints and buttons,
// the daily bonus at entry and what it leaves behind when it goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/TaskMan.h"
#include "view/BonusNode.h"
#include "view/CoinNode.h"
#include "view/DailyBonusPopup.h"
#include "view/EventsPopup.h"
#include "view/ExpNode.h"
#include "view/LobbyScene.h"
#include "view/SettingPopup.h"
#include "view/SlotNode1.h"
#include "view/SlotNode2.h"
#include "view/SlotScene.h"
#include "view/TasksPopup.h"

namespace {

using engine::testing::NodeFinder;

// Each test starts with a new player's coins on page 1 with the machines of the starting level.
// The slot table is saved and put back, because a test here removes a machine from the shared
// configuration.
class LobbySceneTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        game->coins = Game::kNewPlayerCoins;
        game->lobbyId = 1;
        // The unlocked machines are worked out from the level, not kept up with it, so a test that
        // changes the level calls this again.
        LogicMan::getInstance()->calculateUnlockedSlots();
        savedSlots = ConfigMan::getInstance()->slotConfigs;
    }
    void TearDown() override {
        // Restored here and not in the test, so it also happens when an ASSERT leaves the test
        // early.
        ConfigMan::getInstance()->slotConfigs = savedSlots;
        LobbyTest::TearDown();
    }

    // A fresh lobby as the running scene, entered.
    LobbyScene* showLobby() {
        // The layer sits inside the scene that is shown, so it is looked up there afterwards.
        // Calling this again replaces the running lobby with a new one.
        show(LobbyScene::scene());
        return NodeFinder::findByClass<LobbyScene>(scene());
    }
    LobbyScene* lobby() const { return NodeFinder::findByClass<LobbyScene>(scene()); }
    // Searches the whole running scene. Names such as playBtn occur in more than one machine's
    // tile, so the tests find the tile first and then the button under it.
    engine::Node* named(const std::string& name) const { return NodeFinder::findByName(scene(), name); }
    size_t coinChanges() const {
        size_t n = 0;
        for (const std::string& name : events->names) n += name == kEventTypeCoinChanged ? 1 : 0;
        return n;
    }

    Game* game = Game::getInstance();
    std::map<int32_t, SlotConfig> savedSlots;
};

// Checks the lobby's parts at their fixed places, in a game with no server time set, and then page
// 2 by opening a second lobby.
TEST_F(LobbySceneTest, ItShowsTheBalanceTheLevelTheBonusAndThePageOnceEntered) {
    game->level = 3;
    LobbyScene* layer = showLobby();
    ASSERT_NE(layer, nullptr);
    auto* coins = NodeFinder::findByClass<CoinNode>(layer);
    auto* level = NodeFinder::findByClass<ExpNode>(layer);
    auto* bonus = NodeFinder::findByClass<BonusNode>(layer);
    ASSERT_TRUE(coins != nullptr && level != nullptr && bonus != nullptr);
    EXPECT_EQ(coins->coinLabel->getString(), "2000.00");
    EXPECT_EQ(level->levelLabel->getString(), "3");
    struct Case {
        engine::Node* node;
        engine::Vec2 at;
    };
    const Case cases[] = {{coins, {9, 291}}, {level, {212, 291}}, {bonus, {343, 2}}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.node->getPositionX(), c.at.x);
        EXPECT_FLOAT_EQ(c.node->getPositionY(), c.at.y);
    }
    EXPECT_EQ(bonus->getLocalZOrder(), 1);
    auto* page = NodeFinder::findByClass<SlotNode1>(layer);
    ASSERT_NE(page, nullptr);
    // The page fills what the top and bottom bars leave: 320 - 35 - 40 = 245 points, from y 40 up
    // to y 285.
    EXPECT_FLOAT_EQ(page->getContentSize().height, 320.0f - 35.0f - 40.0f);
    EXPECT_FLOAT_EQ(page->getPositionY(), 40.0f);
    // Offline the bonus waits for the server's clock.
    EXPECT_EQ(bonus->timeLabel->getString(), "offline");
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicPath(), "audio/lobby_bg.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // The curtain lies over everything.
    bool curtain = false;
    for (engine::Node* child : layer->getChildren()) curtain = curtain || child->getLocalZOrder() == 9999;
    EXPECT_TRUE(curtain);
    // The page is chosen when the lobby is made, so the change takes a new lobby to show.
    game->lobbyId = 2;
    EXPECT_NE(NodeFinder::findByClass<SlotNode2>(showLobby()), nullptr);
}

// The balance grows at the tap, while the event that refreshes the counter waits for the first of
// the twenty coins to land, about one second later. The coins after it land without another event.
TEST_F(LobbySceneTest, CollectingTheBonusFliesTwentyCoinsAndCountsOnce) {
    testsupport::setServerTime(1426000000);
    // 100000 seconds is more than a day.
    game->bonusTime = 1426000000 - 100000;   // long full
    game->checkDailyBonusTime = 1426000000;  // the daily bonus was counted today
    LobbyScene* layer = showLobby();
    ASSERT_NE(layer, nullptr);
    auto* bonus = NodeFinder::findByClass<BonusNode>(layer);
    advance(1.1);  // the bonus node's first refresh makes it collectable
    ASSERT_TRUE(bonus->collectButton->isEnabled());
    const int64_t before = game->coins;
    // Counted just before the tap, so that events from entering the lobby do not matter.
    const size_t changesBefore = coinChanges();
    tapNode(bonus->collectButton);
    EXPECT_GT(game->coins, before);
    std::vector<engine::Node*> coins = NodeFinder::findAllByName(layer, "flyingCoin");
    EXPECT_EQ(coins.size(), 20u);
    for (engine::Node* coin : coins) {
        EXPECT_EQ(coin->getLocalZOrder(), 999);
        EXPECT_FLOAT_EQ(coin->getPositionX(), 364.0f);
    }
    advance(0.98);
    EXPECT_EQ(coinChanges(), changesBefore);  // not landed yet
    // Now 1.01 seconds after the tap: one coin has landed and gone, and nineteen are still flying.
    advance(0.03);
    EXPECT_EQ(coinChanges(), changesBefore + 1);
    EXPECT_EQ(NodeFinder::findAllByName(layer, "flyingCoin").size(), 19u);
    // At 1.81 seconds the last coin is gone too, so the landings are spread over at most 0.8
    // seconds.
    advance(0.8);
    EXPECT_TRUE(NodeFinder::findAllByName(layer, "flyingCoin").empty());
    EXPECT_EQ(coinChanges(), changesBefore + 1);
    auto* counter = NodeFinder::findByClass<CoinNode>(layer);
    // The counter runs up to the new balance instead of jumping, so it gets time to arrive at the
    // exact amount.
    advance(1.1);
    EXPECT_EQ(counter->counter.value, game->coins);
}

// The starting level opens machine 1 but not machine 2, so the two tiles offer different buttons:
// playBtn on the first and lockBtn on the second.
TEST_F(LobbySceneTest, AnUnlockedTileEntersItsMachineAndALockedOneDoesNothing) {
    LobbyScene* layer = showLobby();
    ASSERT_NE(layer, nullptr);
    tapNode(NodeFinder::findByName(named("slot2"), "lockBtn"));
    // As long as the wait that brings the machine's scene below, so a change of scene started by
    // mistake would show.
    advance(0.7);
    EXPECT_EQ(lobby(), layer);
    EXPECT_EQ(game->curSlotId, -1);
    tapNode(NodeFinder::findByName(named("slot1"), "playBtn"));
    // The machine is chosen at the tap, before the scene changes, so the new scene can read which
    // one it is.
    EXPECT_EQ(game->curSlotId, 1);
    advance(0.7);
    EXPECT_NE(NodeFinder::findByClass<SlotScene>(scene()), nullptr);
    EXPECT_EQ(lobby(), nullptr);
}

// A refused entry must not leave the page's buttons off, or the player would be stuck in the
// lobby. Entering machine 2 afterwards proves that the page still works.
TEST_F(LobbySceneTest, APlayButtonTheGameRefusesLeavesThePageOn) {
    // Machine 1 stays in the unlocked list, so its play button is offered although the entry will
    // fail.
    game->unlockedSlots = {1, 2};
    // Machine 1 lost its configuration: entering it is refused.
    ConfigMan::getInstance()->slotConfigs.erase(1);
    LobbyScene* layer = showLobby();
    ASSERT_NE(layer, nullptr);
    tapNode(NodeFinder::findByName(named("slot1"), "playBtn"));
    advance(0.7);
    EXPECT_EQ(lobby(), layer);
    auto* page = NodeFinder::findByClass<SlotNode1>(layer);
    for (engine::MenuItem* button : page->getSlotButtons()) EXPECT_TRUE(button->isEnabled());
    // Its configuration is still there, so this entry is accepted and the machine is chosen at
    // once.
    tapNode(NodeFinder::findByName(named("slot2"), "playBtn"));
    EXPECT_EQ(game->curSlotId, 2);
}

// Going on to page 2 shows its left end and going back shows page 1's right end, so the player
// arrives beside the gate just used.
TEST_F(LobbySceneTest, TheGatesShowTheOtherPageAtTheEndTheyLeadTo) {
    game->level = 99;
    // Needed after the change of level: SetUp worked out the machines for the starting level.
    LogicMan::getInstance()->calculateUnlockedSlots();
    game->prevSlotId = 8;  // page 1 opens at its right end, where its gate is
    showLobby();
    advance(0.2);
    tapNode(named("nextGate"));
    advance(0.7);
    auto* second = NodeFinder::findByClass<SlotNode2>(scene());
    ASSERT_NE(second, nullptr);
    advance(0.2);
    // Offset 0 is the left end of a page that scrolls sideways.
    EXPECT_FLOAT_EQ(second->getScrollView()->getContentOffset().x, 0.0f);
    tapNode(named("prevGate"));
    advance(0.7);
    auto* first = NodeFinder::findByClass<SlotNode1>(scene());
    ASSERT_NE(first, nullptr);
    advance(0.2);
    // The lowest offset is the right end, where the container is pulled as far left as it goes.
    EXPECT_FLOAT_EQ(first->getScrollView()->getContentOffset().x, first->getScrollView()->minContainerOffset().x);
    EXPECT_EQ(game->lobbyId, 1);
    // The page come from is forgotten once it has placed the view, so it cannot steer a later
    // entry.
    EXPECT_EQ(game->prevLobbyId, 0);
}

// Covers both hints with each lobby opened on empty data and the data added afterwards, so a hint
// can only come from the second look that the server's info sets off.
TEST_F(LobbySceneTest, TheHintsShowWhatWaitsAndTheServersInfoLooksAgain) {
    struct Case {
        const char* what;
        int taskStatus;    // of task 1 (-1: none)
        std::string seen;  // the last event date the player saw
        bool events;       // the server lists an event
        bool rewardsHint;
        bool eventsHint;
    };
    const Case cases[] = {
        {"nothing waits", 0, "", false, false, false},          {"a finished task", 1, "", false, true, false},
        {"a collected task", 2, "", false, false, false},       {"an event never seen", -1, "", true, false, true},
        {"an event seen", -1, "2015-3-20", true, false, false}, {"a newer event", -1, "2015-3-19", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are shared between the cases, so they are emptied before the lobby looks at
        // them.
        TaskMan::getInstance()->taskConfigs.clear();
        TaskMan::getInstance()->taskDatas.clear();
        ConfigMan::getInstance()->events.clear();
        game->latestEventDate = c.seen;
        LobbyScene* layer = showLobby();
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->getActivityHint()->isVisible());
        EXPECT_FALSE(layer->getEventHint()->isVisible());
        // What the server's configuration brings is looked at when it arrives.
        if (c.taskStatus >= 0) addTask(1, 0, 5, {{1, 100}}, c.taskStatus, 2);
        if (c.events) {
            EventConfig event;
            event.title = "Weekend";
            event.date = "2015-3-20";
            ConfigMan::getInstance()->events.push_back(event);
        }
        // The listener runs inside this call, so the hints can be checked without running a frame.
        EventMan::getInstance()->dispatchEvent(kEventTypeGetServerInfo);
        EXPECT_EQ(layer->getActivityHint()->isVisible(), c.rewardsHint);
        EXPECT_EQ(layer->getEventHint()->isVisible(), c.eventsHint);
    }
}

// Each button opens its popup over the lobby with one click sound. Opening the events also stores
// the newest event's date as seen, which puts out the hint.
TEST_F(LobbySceneTest, TheBottomButtonsOpenTheirPopupsOnTheLobby) {
    struct Case {
        const char* button;
        bool withEvent;
        const char* seenAfter;
    };
    const Case cases[] = {
        {"settingBtn", false, "2015-1-1"},
        {"msgBtn", false, "2015-1-1"},  // no events: the date stays
        {"msgBtn", true, "2015-3-20"},
        {"activityBtn", false, "2015-1-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.withEvent ? " with an event" : ""));
        // An old date, so that the event of March counts as new and a change of the stored date
        // can be seen.
        game->latestEventDate = "2015-1-1";
        ConfigMan::getInstance()->events.clear();
        if (c.withEvent) {
            EventConfig event;
            event.date = "2015-3-20";
            ConfigMan::getInstance()->events.push_back(event);
        }
        // A finished task waits in each case, so the hint on the rewards button is lit before that
        // button is pressed.
        addTask(1, 0, 5, {{1, 100}}, 1, 5);
        LobbyScene* layer = showLobby();
        ASSERT_NE(layer, nullptr);
        const size_t before = clicks();
        tapNode(named(c.button));
        const std::string button = c.button;
        engine::Node* popup = nullptr;
        // These popups hang on the lobby's layer, not directly on the scene, so they are looked
        // for among the layer's children.
        if (button == "settingBtn") popup = lobbytest::childOf<SettingPopup>(layer);
        if (button == "msgBtn") popup = lobbytest::childOf<EventsPopup>(layer);
        if (button == "activityBtn") popup = lobbytest::childOf<TasksPopup>(layer);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), 999);
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(game->latestEventDate, c.seenAfter);
        if (button == "msgBtn") {
            EXPECT_FALSE(layer->getEventHint()->isVisible());
        }
        if (button == "activityBtn") {
            EXPECT_FALSE(layer->getActivityHint()->isVisible());
        }
    }
}

// The bonus stays pending until it is collected, so a new lobby on the same day offers it again
// without counting a further day.
TEST_F(LobbySceneTest, TheDailyBonusComesAtEntryAndAgainUntilCollected) {
    // The daily bonus needs the server's time; with the clock set, the first entry counts as day
    // 1.
    testsupport::setServerTime(1426000000);
    showLobby();
    // Unlike the popups of the bottom buttons, this one is a direct child of the scene.
    auto* popup = popupOnScene<DailyBonusPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game->dailyBonusDay, 1);
    EXPECT_EQ(popup->getLocalZOrder(), 999);
    // The app went away with the reward not collected; later that day, a new lobby.
    showLobby();
    popup = popupOnScene<DailyBonusPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game->dailyBonusDay, 1);  // the same day, offered again
    // The server's configuration arrives meanwhile: no second popup.
    EXPECT_EQ(LogicMan::getInstance()->checkDailyBonus(), 0);
    size_t shown = 0;
    // Counts all of them, since a search for the first would not notice a second popup.
    for (engine::Node* child : scene()->getChildren()) shown += dynamic_cast<DailyBonusPopup*>(child) ? 1 : 0;
    EXPECT_EQ(shown, 1u);
    advance(0.4);
    tapNode(popup->collectBtn);
    // Collecting clears the pending day, and that is what keeps the popup away from the third
    // lobby below.
    EXPECT_EQ(game->dailyBonusPendingDay, 0);
    showLobby();
    EXPECT_EQ(popupOnScene<DailyBonusPopup>(), nullptr);
}

// The lobby must take its music, its effects and its listeners with it when a machine is entered.
TEST_F(LobbySceneTest, LeavingStopsTheSoundsAndTheListeners) {
    testsupport::setServerTime(1426000000);
    // Keeps the daily bonus popup from opening over the tile that is tapped below.
    game->checkDailyBonusTime = 1426000000;  // counted today already
    LobbyScene* layer = showLobby();
    ASSERT_NE(layer, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Gives the lobby a sound to stop when it goes.
    audio->playEffect("audio/btn_click.mp3");
    tapNode(NodeFinder::findByName(named("slot1"), "playBtn"));
    advance(0.7);
    // The machine may have started music of its own, so only the lobby's track still playing
    // counts as a failure.
    EXPECT_FALSE(audio->getBackgroundMusicPath() == "audio/lobby_bg.mp3" && audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isMusicPreloaded("audio/lobby_bg.mp3") ||
                audio->countCalls(engine::AudioCall::Op::STOP_MUSIC) > 0);
    EXPECT_GT(audio->countCalls(engine::AudioCall::Op::STOP_ALL_EFFECTS), 0u);
    // A bonus collected now flies nothing in a lobby that is gone.
    EventMan::getInstance()->dispatchEvent(kEventTypeCollectBonus);
    EXPECT_TRUE(NodeFinder::findAllByName(scene(), "flyingCoin").empty());
}

}  // namespace
