// The out-of-money popup on a spin refused for lack of coins: the daily share
// offer or the coin offer, and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "TestShop.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/NotificationMan.h"
#include "support/SlotHarness.h"
#include "view/OutOfMoneyPopup.h"
#include "view/ShopPopup.h"
#include "view/SlotScene.h"

namespace {

// Brings a player with no coins to a refused spin and checks which offer the popup makes and where
// its buttons lead. The fixture hooks the share helper, so a press on the share button lands in a
// list instead of having to be seen elsewhere. spinWithoutCoins does the whole approach, from
// entering the machine to finding the popup, and what it shows depends on the server time, last
// share and offer set up before the call. This moment is 10:00 UTC, so 60 seconds earlier is the
// same UTC day and kDay earlier is the day before.
constexpr int64_t kNow = 1426500000;
constexpr int64_t kDay = 24 * 3600;

// One recorded call of the share tap. The tap's third string is left out because no test looks at
// it.
struct Share {
    std::string kind;
    std::string text;
    bool picture = false;
};

class OutOfMoneyPopupTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The callback captures this and appends to shares, so it must not outlive the fixture.
        kzq::UMengShareHelper::setShareTap(
            [this](const std::string& kind, const std::string& text, const std::string&, bool picture) {
                shares.push_back(Share{kind, text, picture});
            });
    }
    void TearDown() override {
        // Unhooked first, while the fixture and its list still exist; a later share would
        // otherwise write to a destroyed object.
        kzq::UMengShareHelper::setShareTap(nullptr);
        LobbyTest::TearDown();
    }

    // The player in machine 1 without a coin presses spin.
    OutOfMoneyPopup* spinWithoutCoins() {
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(testsupport::enterMachine(1));
        show(SlotScene::scene());
        // Emptied after the scene is up and just before the press, so that this spin is the one
        // refused.
        Game::getInstance()->coins = 0;
        tap(testsupport::SlotTouch::spinButton());
        advance(0.4);
        SlotScene* slot = lobbytest::childOf<SlotScene>(scene());
        // The popup hangs on the slot layer, not directly on the running scene, hence the two
        // lookups. Null means that either of them is missing, and callers assert on it.
        return slot != nullptr ? lobbytest::childOf<OutOfMoneyPopup>(slot) : nullptr;
    }

    std::vector<Share> shares;
};

TEST_F(OutOfMoneyPopupTest, ARefusedSpinOffersTheDailyShareOrTheCoinOffer) {
    struct Case {
        const char* what;
        bool serverTime;
        int64_t lastShare;  // seconds before now (0: never)
        bool offer;         // a coin offer is in force
        bool shareShown;
        const char* content;
    };
    const Case cases[] = {
        {"offline: never the share", false, 0, false, false, "You ran out of coins. Visit the shop to keep spinning!"},
        {"no share yet today", true, kDay, false, true, "Share the game with your friends and get 200 coins!"},
        {"never shared", true, 0, false, true, "Share the game with your friends and get 200 coins!"},
        {"shared earlier today, an offer runs", true, 60, true, false, "Twice the coins today!"},
        {"shared earlier today, no offer", true, 60, false, false,
         "You ran out of coins. Visit the shop to keep spinning!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case follows the one with an offer and expects the plain shop text, so
        // notification 3 must not carry over into it.
        testsupport::resetGameCore();
        Game* game = Game::getInstance();
        if (c.serverTime) testsupport::setServerTime(kNow);
        // Zero is kept as it is to mean never; subtracting it would turn it into a share made
        // right now.
        game->lastShareTime = c.lastShare == 0 ? 0 : kNow - c.lastShare;
        // The amount is kept in hundredths of a displayed coin: 20000 here appears as 200 in the
        // text and as +200 on the button.
        ConfigMan::getInstance()->dailyFirstShareRewardCoins = 20000;
        NotificationMan* notifications = NotificationMan::getInstance();
        if (c.offer) {
            NotificationConfig offer;
            offer.notifyId = 3;
            offer.displayMsg = "Twice the coins today!";
            notifications->notificationConfigs[3] = offer;
            // Keyed by the same id as the notification above, which ties the 200 percent to that
            // message.
            ConfigMan::getInstance()->discountPercents = {{3, 200}};
        }
        OutOfMoneyPopup* popup = spinWithoutCoins();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title->getString(), "OUT OF COINS");
        EXPECT_EQ(popup->labelShop->getString(), "SHOP");
        EXPECT_EQ(popup->content->getString(), c.content);
        EXPECT_EQ(popup->shareBtn->isVisible(), c.shareShown);
        EXPECT_EQ(popup->labelShare->isVisible(), c.shareShown);
        if (c.shareShown) {
            EXPECT_EQ(popup->labelShare->getString(), "SHARE +200");
            EXPECT_FLOAT_EQ(popup->shopBtn->getPositionX(), 170.0f);
        } else {
            // One button, centred between where the two stood.
            EXPECT_FLOAT_EQ(popup->shopBtn->getPositionX(), 240.0f);
            EXPECT_FLOAT_EQ(popup->labelShop->getPositionX(), 240.0f);
        }
        // The percentage is settled only when the share offer is passed over with a known server
        // time: 200 with the offer, 100 without one. Offline or with the share shown it stays 0.
        EXPECT_EQ(notifications->discountPercent, c.offer ? 200 : (c.serverTime && !c.shareShown ? 100 : 0));
    }
}

TEST_F(OutOfMoneyPopupTest, ShareStaysOpenShopOpensTheShopCloseCloses) {
    // Without a server time the share button would be hidden, as in the offline case above, and
    // there would be nothing to tap.
    testsupport::setServerTime(kNow);
    lobbytest::TestShop shop({lobbytest::package("p.coinpackage1", 220000, 200000, 10, "$1.99", "USD")});
    OutOfMoneyPopup* popup = spinWithoutCoins();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->shareBtn);
    // The second tap shows that the first neither closed the popup nor disabled the button.
    tapNode(popup->shareBtn);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].kind, "nocoin");
    // rfind with position 0 can match only at the very start, so this is a prefix test; the rest
    // of the text is left open.
    EXPECT_EQ(shares[0].text.rfind("I am winning big in ", 0), 0u);
    EXPECT_FALSE(shares[0].picture);
    EXPECT_NE(popup->getParent(), nullptr);
    tapNode(popup->shopBtn);
    SlotScene* slot = lobbytest::childOf<SlotScene>(scene());
    ASSERT_NE(slot, nullptr);
    // The popup is gone from the slot layer, while the shop is looked up on the running scene
    // itself.
    EXPECT_EQ(lobbytest::childOf<OutOfMoneyPopup>(slot), nullptr);
    EXPECT_NE(popupOnScene<ShopPopup>(), nullptr);
    // Spin again, then close.
    popupOnScene<ShopPopup>()->removeFromParent();
    tap(testsupport::SlotTouch::spinButton());
    advance(0.4);
    // Looked up anew, since the earlier pointer refers to the popup that the shop button closed.
    popup = lobbytest::childOf<OutOfMoneyPopup>(slot);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->closeBtn);
    EXPECT_EQ(lobbytest::childOf<OutOfMoneyPopup>(slot), nullptr);
    // Still the two from before: neither the shop button nor the close button shares anything.
    EXPECT_EQ(shares.size(), 2u);
}

}  // namespace
