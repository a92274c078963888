// The lobby's machine pages by touch: tiles with play buttons or locks, the road
// of diamonds and the marker, the first scroll position, the parallax, the
// cross-fade of icon and snapshot, the choice of a machine and the gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/ChooseSlotEvent.h"
#include "view/SlotNode1.h"
#include "view/SlotNode2.h"

namespace {

using engine::testing::NodeFinder;

// The page as the lobby places it: the window's width, between the two bars.
constexpr float kPageHeight = 320.0f - 35.0f - 40.0f;
constexpr float kPageBottom = 40.0f;
// The strip can scroll left until its right end meets the window's, so its smallest offset is this
// width minus the strip's.
constexpr float kWindowWidth = 480.0f;

class SlotPageTest : public lobbytest::LobbyTest {
protected:
    // Game is one shared object, so each test starts again from page 1, whatever page the test
    // before it ended on.
    void SetUp() override {
        LobbyTest::SetUp();
        game->lobbyId = 1;
    }

    // Shows a new page of the lobby id on a scene of its own.
    SlotNode* showPage(int lobbyId) {
        // The id goes into Game before the page is created, so that the page is built with Game
        // already naming it. Every id other than 2 gives the first page. The cast gives both
        // branches of the conditional one common type, as neither page class converts to the
        // other.
        game->lobbyId = lobbyId;
        SlotNode* page = lobbyId == 2 ? static_cast<SlotNode*>(SlotNode2::create()) : SlotNode1::create();
        page->setContentSize(engine::Size(kWindowWidth, kPageHeight));
        page->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        page->setPosition(engine::Vec2(kWindowWidth / 2, kPageBottom));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        show(scene);
        return page;
    }

    // The tile of a machine on the page.
    static engine::Node* tile(SlotNode* page, int slotId) {
        // Tiles are found by node name, "slot" followed by the machine's id. The result is null
        // when the page has no such tile, as with machine 7 on page 1.
        return NodeFinder::findByName(page, "slot" + std::to_string(slotId));
    }

    // Zero at the start of the strip, and more negative the further it is scrolled to the left.
    static float offsetX(SlotNode* page) { return page->getScrollView()->getContentOffset().x; }

    // Setting the level alone does not refresh the set of unlocked machines, so the two steps go
    // together, and before the page is built. Tests that only look at the diamonds or the scroll
    // position set the level directly.
    void unlockUpTo(int level) {
        game->level = level;
        LogicMan::getInstance()->calculateUnlockedSlots();
    }

    Game* game = Game::getInstance();
};

// Answers every choice the way the lobby does when entering is refused or taken.
struct ChoiceListener {
    // The handler keeps a pointer to this object, so the listener must not be copied or moved and
    // must live as long as the page can still send a choice. The answer goes back through the
    // event itself: the page turns its play buttons off when accepted is true and leaves them on
    // when it is false.
    explicit ChoiceListener(SlotNode* page, bool accept) : accept(accept) {
        page->addEventListener(kEventTypeChooseSlot, this, [this](kzq::WEvent* event) {
            auto* choice = static_cast<ChooseSlotEvent*>(event);
            chosen.push_back(choice->slotId);
            choice->accepted = this->accept;
        });
    }
    bool accept;
    std::vector<int> chosen;
};

TEST_F(SlotPageTest, TilesShowPlayButtonsForUnlockedMachinesAndLocksWithTheirLevels) {
    unlockUpTo(12);  // machines 1, 2 and 3
    struct Case {
        int lobbyId;
        int slotId;
        const char* unlockLevel;  // digits under the lock; null for a play button
    };
    // At level 12 machines 1 to 3 are open and the others show the level that opens them, such as
    // 20 for machine 4. The second page starts with machine 7.
    const Case cases[] = {{1, 1, nullptr}, {1, 3, nullptr}, {1, 4, "20"}, {1, 6, "40"}, {2, 7, "50"}, {2, 11, "90"}};
    for (const Case& c : cases) {
        SlotNode* page = showPage(c.lobbyId);
        engine::Node* slot = tile(page, c.slotId);
        ASSERT_NE(slot, nullptr) << c.slotId;
        // Only a locked tile holds a LabelAtlas, so finding one by class is enough to tell the two
        // looks apart.
        auto* digits = NodeFinder::findByClass<engine::LabelAtlas>(slot);
        if (c.unlockLevel == nullptr) {
            EXPECT_NE(NodeFinder::findByName(slot, "playBtn"), nullptr) << c.slotId;
            EXPECT_EQ(NodeFinder::findByName(slot, "lock"), nullptr) << c.slotId;
            EXPECT_EQ(digits, nullptr) << c.slotId;
        } else {
            EXPECT_EQ(NodeFinder::findByName(slot, "playBtn"), nullptr) << c.slotId;
            EXPECT_NE(NodeFinder::findByName(slot, "lockBtn"), nullptr) << c.slotId;
            ASSERT_NE(digits, nullptr) << c.slotId;
            EXPECT_EQ(digits->getString(), c.unlockLevel) << c.slotId;
        }
    }
    // Only tiles with a play button add to the list: machines 1, 2 and 3 on page 1, and none on
    // page 2, where all are still locked.
    EXPECT_EQ(showPage(1)->getSlotButtons().size(), 3u);
    EXPECT_TRUE(showPage(2)->getSlotButtons().empty());
}

TEST_F(SlotPageTest, DiamondsAreLitUpToTheLevelAndTheMarkerStandsOverTheNext) {
    struct Case {
        int lobbyId;
        int level;
        size_t lit;
        int marker;  // diamond index under the marker, -1 for none
    };
    // Page 1 covers levels 0 to 49 and page 2 levels 50 to 99. The lit count is the level minus
    // the page's first level, held between 0 and 50: level 60 on page 2 lights 10. The marker
    // stands at that same index while the level belongs to the page, so at level 49 page 2 has
    // none, and at level 50 it has one over diamond 0 with nothing lit.
    const Case cases[] = {
        {1, 0, 0, 0},   {1, 10, 10, 10}, {1, 49, 49, 49}, {1, 50, 50, -1}, {1, 99, 50, -1},
        {2, 49, 0, -1}, {2, 50, 0, 0},   {2, 60, 10, 10}, {2, 99, 49, 49},
    };
    for (const Case& c : cases) {
        game->level = c.level;
        SlotNode* page = showPage(c.lobbyId);
        // The unlit diamonds are there at every level; the lit ones are nodes of their own and do
        // not replace them.
        EXPECT_EQ(NodeFinder::findAllByName(page, "diamondOff").size(), 50u) << c.level;
        EXPECT_EQ(NodeFinder::findAllByName(page, "diamondOn").size(), c.lit) << c.level;
        engine::Node* marker = NodeFinder::findByName(page, "marker");
        if (c.marker < 0) {
            EXPECT_EQ(marker, nullptr) << c.level;
            continue;
        }
        ASSERT_NE(marker, nullptr) << c.level;
        auto* arrow = NodeFinder::findByClass<engine::Sprite>(marker);
        ASSERT_NE(arrow, nullptr);
        const engine::Vec2 star = page->getStarPos(c.marker);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), star.x) << c.level;
        EXPECT_FLOAT_EQ(arrow->getPositionY(), star.y + 5) << c.level;
    }
}

TEST_F(SlotPageTest, TheMarkerTextIsTheLocalizedFormatFilledWithALineBreak) {
    struct Case {
        const char* format;
        const char* shown;
    };
    // The %c takes the line break. A format without it is shown unchanged, and so is one that asks
    // for other arguments, which must never be filled in. The result is cut at 31 characters: the
    // break and the first 30 of the 40 digits.
    const Case cases[] = {
        {"YOU ARE%cHERE", "YOU ARE\nHERE"},
        {"HERE", "HERE"},
        {"%s%n HERE", "%s%n HERE"},  // a translation that does not fit is shown as it stands
        {"%c0123456789012345678901234567890123456789", "\n012345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        useTexts({{"lobby.here", c.format}});
        SlotNode* page = showPage(1);
        auto* text = static_cast<engine::Label*>(NodeFinder::findByName(page, "markerText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.shown) << c.format;
    }
    SlotNode* page = showPage(1);
    // The holder bobs: 10 points up in 0.5 s, back in 0.7 s.
    engine::Node* marker = NodeFinder::findByName(page, "marker");
    // The page was built just above, so the bobbing starts from its lowest point here.
    tester.advance(0.5);
    EXPECT_NEAR(marker->getPositionY(), 10.0f, 0.5f);
    tester.advance(0.7);
    EXPECT_NEAR(marker->getPositionY(), 0.0f, 0.5f);
}

TEST_F(SlotPageTest, APlayButtonSendsTheChoiceOnceAndTurnsThePageOff) {
    unlockUpTo(12);
    SlotNode* page = showPage(1);
    ChoiceListener lobby(page, true);
    engine::Node* play = NodeFinder::findByName(tile(page, 2), "playBtn");
    tapOn(play);
    // The first tap was accepted and switched off every play button, so neither the same button
    // nor that of machine 1 can send another choice.
    tapOn(play);
    tapOn(NodeFinder::findByName(tile(page, 1), "playBtn"));
    EXPECT_EQ(lobby.chosen, std::vector<int>{2});
    for (engine::MenuItem* button : page->getSlotButtons()) EXPECT_FALSE(button->isEnabled());
    // Presses on a button that is off make no sound either.
    EXPECT_EQ(engine::AudioEngine::getInstance()->countCalls(engine::AudioCall::Op::PLAY_EFFECT), 1u);
}

TEST_F(SlotPageTest, DraggingTheStripOverAPlayButtonChoosesNothing) {
    unlockUpTo(12);
    SlotNode* page = showPage(1);
    ChoiceListener lobby(page, true);
    const engine::Vec2 from = lobbytest::screenCentre(NodeFinder::findByName(tile(page, 2), "playBtn"));
    // The finger goes down on the button but leaves it by 120 points, which turns the press into a
    // scroll.
    tester.drag(from, engine::Vec2(from.x - 120, from.y), 12);
    tester.advance(0.5);
    EXPECT_TRUE(lobby.chosen.empty());
    // The strip has to have followed most of the 120 points; otherwise an empty list of choices
    // could just mean that the touch went nowhere.
    EXPECT_LT(offsetX(page), -100.0f);
}

TEST_F(SlotPageTest, ARefusedChoiceLeavesThePlayButtonsOn) {
    unlockUpTo(12);
    SlotNode* page = showPage(1);
    ChoiceListener lobby(page, false);
    engine::Node* play = NodeFinder::findByName(tile(page, 3), "playBtn");
    tapOn(play);
    for (engine::MenuItem* button : page->getSlotButtons()) EXPECT_TRUE(button->isEnabled());
    tapOn(play);
    // Both taps arrive, so the player can try again after a refusal.
    EXPECT_EQ(lobby.chosen, (std::vector<int>{3, 3}));
}

TEST_F(SlotPageTest, APlayButtonOfAMachineLockedSinceDoesNothing) {
    unlockUpTo(12);
    SlotNode* page = showPage(1);
    ChoiceListener lobby(page, true);
    // The machine is locked again after the page was built, so its tile still has the play button.
    // The page has to check the set at the moment of the press; it sends no event and keeps its
    // buttons on.
    game->unlockedSlots.erase(2);
    tapOn(NodeFinder::findByName(tile(page, 2), "playBtn"));
    EXPECT_TRUE(lobby.chosen.empty());
    for (engine::MenuItem* button : page->getSlotButtons()) EXPECT_TRUE(button->isEnabled());
}

TEST_F(SlotPageTest, ALockedTileShowsItsLockForTwoSecondsAndChoosesNothing) {
    unlockUpTo(12);
    SlotNode* page = showPage(1);
    ChoiceListener lobby(page, true);
    engine::Node* lock = NodeFinder::findByName(tile(page, 4), "lock");
    ASSERT_NE(lock, nullptr);
    // The lock is part of the tile from the start, only fully transparent until it is pressed.
    EXPECT_EQ(lock->getOpacity(), 0);
    tapOn(NodeFinder::findByName(tile(page, 4), "lockBtn"));
    EXPECT_EQ(lock->getOpacity(), 255);
    tester.advance(2.0);
    EXPECT_EQ(lock->getOpacity(), 255);
    // Between 2 and 3 seconds after the press the lock fades out completely.
    tester.advance(1.0);
    EXPECT_EQ(lock->getOpacity(), 0);
    EXPECT_TRUE(lobby.chosen.empty());
    EXPECT_EQ(game->curSlotId, -1);
}

TEST_F(SlotPageTest, TheFirstScrollPositionFollowsWhereThePlayerCameFrom) {
    // Strip ends: page 1 480 - 1650, page 2 480 - 1670.
    constexpr float kEnd1 = -1170.0f;
    constexpr float kEnd2 = -1190.0f;
    struct Case {
        const char* what;
        int lobbyId;
        int prevLobbyId;
        int prevSlotId;
        int level;
        float offset;
    };
    // A strip point x appears at x plus the offset, so 113 - 509 = -396 brings point 509 to 113 in
    // the window. Coming through a gate decides before the last machine does: on page 2 the player
    // lands at the start, on page 1 at the end. A machine of another page gives the end nearest to
    // that page. With neither, the marker decides, and with no marker the strip stays at 0.
    const Case cases[] = {
        {"a new player: the first tile is in view", 1, 0, -1, 0, 0.0f},
        {"the last reachable tile is brought into view", 1, 0, -1, 45, kEnd1},
        {"no marker: the strip stays at its start", 1, 0, -1, 50, 0.0f},
        {"machine 3 is not wholly visible", 1, 0, 3, 12, 113.0f - 509.0f},
        {"machine 2 is wholly visible", 1, 0, 2, 12, 0.0f},
        {"a machine of the next page", 1, 0, 8, 60, kEnd1},
        {"back through the back gate", 1, 2, 8, 60, kEnd1},
        {"forward through the next gate", 2, 1, 3, 60, 0.0f},
        {"a machine of the page before", 2, 0, 3, 60, 0.0f},
        {"machine 9 on page 2", 2, 0, 9, 75, 263.0f - 799.0f},
        {"no marker below the page", 2, 0, -1, 40, 0.0f},
    };
    for (const Case& c : cases) {
        game->level = c.level;
        game->prevLobbyId = c.prevLobbyId;
        game->prevSlotId = c.prevSlotId;
        SlotNode* page = showPage(c.lobbyId);
        tester.advance(0.2);  // an animated scroll takes 0.15 s
        EXPECT_FLOAT_EQ(offsetX(page), c.offset) << c.what;
        // The page uses up the previous lobby id, so a later page is not placed as if the player
        // had just come through a gate.
        EXPECT_EQ(game->prevLobbyId, 0) << c.what;
    }
    EXPECT_FLOAT_EQ(kEnd2, kWindowWidth - 1670.0f);
}

TEST_F(SlotPageTest, TheBackgroundFollowsTheStripAtAFractionOfItsSpeed) {
    SlotNode* page = showPage(1);
    engine::ScrollView* strip = page->getScrollView();
    engine::Sprite* bg = page->getBackground();
    ASSERT_NE(bg, nullptr);
    // The background moves in a straight line with the strip: from -(b - w) at offset m - w to 0
    // at offset w. With m = -1170 and w = 480 that is a range of 1650 + 480 = 2130 points, one
    // window width beyond each end of the strip. At offset 0 the background stands at -(b - w) *
    // 480 / 2130.
    const float m = strip->minContainerOffset().x;
    const float w = kWindowWidth;
    const float b = bg->getContentSize().width;
    const auto expected = [&](float o) { return (o - (m - w)) * (b - w) / (w - (m - w)) - (b - w); };
    EXPECT_FLOAT_EQ(bg->getPositionX(), expected(0.0f));
    // Drag the strip by the gap between tiles 1 and 2, where no button is.
    const float before = bg->getPositionX();
    tester.drag(engine::Vec2(212, 150), engine::Vec2(12, 150), 10);
    for (int frame = 0; frame < 30; ++frame) {
        tester.step();
        // The relation is checked on every frame, so the background may not lag behind while the
        // strip settles.
        EXPECT_NEAR(bg->getPositionX(), expected(offsetX(page)), 0.01f);
    }
    EXPECT_LT(offsetX(page), -150.0f);
    // The background moved less than a fifth as far as the strip, and in the same direction.
    EXPECT_LT(before - bg->getPositionX(), -offsetX(page) / 5);
    EXPECT_GT(before - bg->getPositionX(), 0.0f);
}

TEST_F(SlotPageTest, IconAndSnapshotTakeTurnsEveryFourSeconds) {
    SlotNode* page = showPage(1);
    engine::Node* icon = NodeFinder::findByName(tile(page, 1), "icon");
    engine::Node* snapshot = NodeFinder::findByName(tile(page, 1), "snapshot");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(snapshot, nullptr);
    struct Case {
        double at;  // seconds since the page was built
        int icon;
        int snapshot;
    };
    // The times lie on either side of each change and not inside it: the pictures swap between 2.9
    // and 4.1 s and back between 6.9 and 8.1 s. The last case shows that the cycle of 8 s repeats.
    const Case cases[] = {{0.0, 255, 0}, {2.9, 255, 0}, {4.1, 0, 255}, {6.9, 0, 255}, {8.1, 255, 0}, {12.1, 0, 255}};
    double now = 0.0;
    for (const Case& c : cases) {
        // Only the difference to the case before is advanced, so the cases must stay in order of
        // time.
        tester.advance(c.at - now);
        now = c.at;
        EXPECT_EQ(icon->getOpacity(), c.icon) << c.at;
        EXPECT_EQ(snapshot->getOpacity(), c.snapshot) << c.at;
    }
}

TEST_F(SlotPageTest, AGateChangesThePageOnceEvenWhenPressedTwice) {
    struct Case {
        int lobbyId;
        const char* gate;
        int next;
    };
    const Case cases[] = {{1, "nextGate", 2}, {2, "prevGate", 1}};
    for (const Case& c : cases) {
        game->level = 99;
        SlotNode* page = showPage(c.lobbyId);
        engine::Node* gate = NodeFinder::findByName(page, c.gate);
        ASSERT_NE(gate, nullptr);
        // Bring the gate on screen.
        page->getScrollView()->setContentOffset(
            engine::Vec2(c.lobbyId == 1 ? page->getScrollView()->minContainerOffset().x : 0.0f, 0.0f));
        // The second tap comes before the page change has had time to run. A second change would
        // overwrite the page the player came from, which the check of prevLobbyId would show.
        tapOn(gate);
        tapOn(gate);
        EXPECT_EQ(game->lobbyId, c.next);
        EXPECT_EQ(game->prevLobbyId, c.lobbyId);
        tester.advance(0.7);
    }
    // The level is still 99 from the loop, so the closed gate of page 2 does not depend on the
    // player's level being too low.
    EXPECT_EQ(NodeFinder::findByName(showPage(2), "closedGate") != nullptr, true);
}

}  // namespace
