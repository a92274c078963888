// The in-slot menu by touch: its layout, each entry's hand-over, and the lobby
// entry returning once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LobbyFixture.h"
#include "TestShop.h"
#include "engine/nodes/Label.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "logic/Game.h"
#include "view/LobbyScene.h"
#include "view/MenuPopup.h"
#include "view/PayTablePopup.h"
#include "view/SettingPopup.h"
#include "view/ShopPopup.h"

namespace {

using engine::testing::NodeFinder;

// Drives the in-slot menu through simulated taps and checks what is left on the running scene.
// Each test gets its popup from openMenu, taps one of its buttons and then looks for the menu, for
// the popup that replaces it, or for the lobby. The game core, the running scene and the click
// counter are shared state, so tests that loop over cases reset or clear what they need before
// opening the next menu. Entering a machine comes before opening the menu wherever the outcome
// depends on the current slot.
class MenuPopupTest : public lobbytest::LobbyTest {
protected:
    MenuPopup* openMenu() {
        MenuPopup* menu = open<MenuPopupLoader>(MenuPopup::kSceneFile);
        advance(0.4);
        return menu;
    }
};

TEST_F(MenuPopupTest, TheEntriesAreSpreadWithoutTheLeaderboard) {
    MenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->leaderboardNode->isVisible());
    // The scene file puts the shop at 250 and the lobby at 70: twelfths of 15 points.
    EXPECT_FLOAT_EQ(menu->shopNode->getPositionY(), 250.0f);
    // The four visible entries end up evenly spaced: 250, 190, 130 and 70, a gap of 60 between
    // neighbours.
    EXPECT_FLOAT_EQ(menu->settingNode->getPositionY(), 160.0f + 30.0f);
    EXPECT_FLOAT_EQ(menu->paytableNode->getPositionY(), 115.0f + 15.0f);
    EXPECT_FLOAT_EQ(menu->lobbyNode->getPositionY(), 70.0f);
    EXPECT_EQ(menu->labelShop->getString(), "SHOP");
    EXPECT_EQ(menu->labelLobby->getString(), "LOBBY");
    EXPECT_EQ(menu->labelPaytable->getString(), "PAYTABLE");
    // The hidden entry cannot be pressed (where the settings entry does not reach now).
    const size_t before = clicks();
    tap(engine::Vec2(240, 220));
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(menu->getParent(), scene());
}

TEST_F(MenuPopupTest, EachEntryClosesTheMenuAndHandsOver) {
    ASSERT_TRUE(testsupport::enterMachine(1));
    struct Case {
        const char* entry;
        std::function<engine::ControlButton*(MenuPopup*)> button;
        // A predicate rather than a popup type, because two of the entries are expected to leave
        // the scene empty.
        std::function<bool(engine::Scene*)> opened;  // what the entry leaves on the running scene
    };
    const Case cases[] = {
        {"shop, no active shop", [](MenuPopup* m) { return m->shopBtn; },
         [](engine::Scene* s) { return s->getChildrenCount() == 0; }},
        {"settings", [](MenuPopup* m) { return m->settingBtn; },
         [](engine::Scene* s) { return lobbytest::childOf<SettingPopup>(s) != nullptr; }},
        {"pay table", [](MenuPopup* m) { return m->paytableBtn; },
         [](engine::Scene* s) { return lobbytest::childOf<PayTablePopup>(s) != nullptr; }},
        {"close", [](MenuPopup* m) { return m->closeBtn; },
         [](engine::Scene* s) { return s->getChildrenCount() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A popup opened by the previous case would otherwise still be on the scene and spoil the
        // checks for an empty one.
        scene()->removeAllChildrenWithCleanup(true);
        MenuPopup* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        const size_t before = clicks();
        tapNode(c.button(menu));
        EXPECT_EQ(popupOnScene<MenuPopup>(), nullptr);
        EXPECT_TRUE(c.opened(scene()));
        EXPECT_EQ(clicks(), before + 1);
        step();
    }
}

TEST_F(MenuPopupTest, TheShopEntryOpensTheShopWhenExactlyOneIsActive) {
    // The popup is compared with the address of this local below, so it has to stay in scope until
    // the end of the test.
    lobbytest::TestShop shop({lobbytest::package("p.coinpackage1", 220000, 200000, 10, "$1.99", "USD")});
    MenuPopup* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tapNode(menu->shopBtn);
    EXPECT_EQ(popupOnScene<MenuPopup>(), nullptr);
    ShopPopup* popup = popupOnScene<ShopPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getShop(), &shop);
}

TEST_F(MenuPopupTest, TheLobbyEntryReturnsOnceEvenWhenPressedTwice) {
    // With 0 the second tap comes before any further frame has run, with 1 after a single frame.
    for (int framesBetween : {0, 1}) {
        SCOPED_TRACE(framesBetween);
        // The previous pass ended outside any machine, with curSlotId at -1, so the second pass
        // starts afresh.
        testsupport::resetGameCore();
        ASSERT_TRUE(testsupport::enterMachine(3));
        show(engine::Scene::create());
        MenuPopup* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // This reference keeps the pointer valid for the getParent checks once the old scene has
        // let go of the menu; release at the end of the pass balances it.
        menu->retain();  // looked at after the scene change
        tapNode(menu->backBtn);
        step(framesBetween);
        tapNode(menu->backBtn);
        Game* game = Game::getInstance();
        EXPECT_EQ(game->curSlotId, -1);
        // Leaving a second time from curSlotId -1 could put -1 here, so 3 shows that the second
        // tap did not repeat the departure.
        EXPECT_EQ(game->prevSlotId, 3);
        // The menu stays on the scene that fades out.
        advance(0.3);
        EXPECT_NE(menu->getParent(), nullptr);
        // By now 0.7 seconds have passed since the taps: the lobby is in place and the old scene
        // has dropped the menu.
        advance(0.4);
        EXPECT_NE(NodeFinder::findByClass<LobbyScene>(scene()), nullptr);
        EXPECT_EQ(menu->getParent(), nullptr);
        menu->release();
    }
}

}  // namespace
