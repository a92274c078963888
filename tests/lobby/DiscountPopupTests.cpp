// The offer popup of a server notification: opened by the game core, its texts,
// and its action button working from its own copy of the notification.
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "TestShop.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "logic/NotificationMan.h"
#include "view/DiscountPopup.h"
#include "view/ShopPopup.h"

namespace {

// Builds notifications that differ only in their action, so the tests can tell what the button
// does from what the popup shows.
class DiscountPopupTest : public lobbytest::LobbyTest {
protected:
    static NotificationConfig offer(int action) {
        NotificationConfig config;
        config.notifyId = 4;
        config.notifyPopup = 1;
        config.notifyAction = action;
        // The %s is there on purpose: a title run through a formatter would not come out
        // unchanged.
        config.displayTitle = "Weekend %s offer";
        config.displayMsg = "Twice the coins!";
        // A text key, not the text itself: it is looked up and appears as "BUY". A key that the
        // table lacks appears as it is.
        config.displayButton = "shoppopup.buy";
        return config;
    }
};

TEST_F(DiscountPopupTest, TheGameCoreOpensItWithTheNotificationsTexts) {
    NotificationConfig config = offer(1);
    NotificationMan::getInstance()->doNotify(config, nullptr);
    step();
    auto* popup = popupOnScene<DiscountPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelTitle->getString(), "Weekend %s offer");  // shown as sent
    EXPECT_EQ(popup->labelContent->getString(), "Twice the coins!");
    EXPECT_EQ(popup->labelBtn->getString(), "BUY");
    config.displayButton = "offer.no_such_key";
    // The same popup takes a second configuration, which must replace the button's text from the
    // first.
    popup->setConfig(config);
    EXPECT_EQ(popup->labelBtn->getString(), "offer.no_such_key");
    // Kinds other than 1 show nothing.
    scene()->removeAllChildrenWithCleanup(true);
    config.notifyPopup = 0;
    NotificationMan::getInstance()->doNotify(config, nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// Only action 1 leads on to the shop. Action 2, action 0 and the unknown 7 close the popup and
// open no shop.
TEST_F(DiscountPopupTest, TheActionButtonClosesThePopupAndActsOnItsOwnCopy) {
    lobbytest::TestShop shop({lobbytest::package("p.coinpackage1", 220000, 200000, 10, "$1.99", "USD")});
    struct Case {
        int action;
        bool shopOpens;
    };
    const Case cases[] = {{1, true}, {2, false}, {0, false}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        scene()->removeAllChildrenWithCleanup(true);
        NotificationMan* notifications = NotificationMan::getInstance();
        notifications->notificationConfigs[4] = offer(c.action);
        // The popup is opened from the entry inside the map, and the clear below destroys that
        // entry. A popup that kept a pointer or reference to it would read freed memory at the
        // tap.
        notifications->doNotify(notifications->notificationConfigs.at(4), nullptr);
        step();
        auto* popup = popupOnScene<DiscountPopup>();
        ASSERT_NE(popup, nullptr);
        // A new tuning table replaces the notifications while the popup shows.
        notifications->notificationConfigs.clear();
        const size_t before = clicks();
        tapNode(popup->actionBtn);
        EXPECT_EQ(popupOnScene<DiscountPopup>(), nullptr);
        EXPECT_EQ(popupOnScene<ShopPopup>() != nullptr, c.shopOpens);
        // One sound for one press, also when the press opens the shop.
        EXPECT_EQ(clicks(), before + 1);
        step();
    }
}

// Uses action 1, the one that would open the shop, so an empty scene at the end shows that the
// close button did not act on the notification.
TEST_F(DiscountPopupTest, TheCloseButtonOnlyCloses) {
    lobbytest::TestShop shop({lobbytest::package("p.coinpackage1", 220000, 200000, 10, "$1.99", "USD")});
    NotificationMan::getInstance()->doNotify(offer(1), nullptr);
    step();
    auto* popup = popupOnScene<DiscountPopup>();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
