// The coin shop: a row per package with its coins, bonus multiplier and price,
// selecting a row by touch, buying the selected package by its id in the shop's
// current list, and opening through the game core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "TestShop.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "view/ShopItem.h"
#include "view/ShopPopup.h"

namespace {

using lobbytest::package;

// The built-in Google Play packages, largest first.
std::vector<kzq::ShopProduct> builtInPackages() {
    // Amounts are in hundredths of a coin: the quantity 30000000 is shown as 300000 coins.
    return {package("p.coinpackage6", 30000000, 15000000, 100, "$99.99", "USD"),
            package("p.coinpackage5", 12250000, 7000000, 75, "$49.99", "USD"),
            package("p.coinpackage4", 4000000, 2500000, 60, "$19.99", "USD"),
            package("p.coinpackage3", 1800000, 1200000, 50, "$9.99", "USD"),
            package("p.coinpackage2", 600000, 500000, 20, "$4.99", "USD"),
            package("p.coinpackage1", 220000, 200000, 10, "$1.99", "")};
}

class ShopPopupTest : public lobbytest::LobbyTest {
protected:
    // The popup is given the address of the shop, so the test's TestShop has to outlive every use
    // of the popup. A null from createPopup is passed on for the caller to assert. The 0.4 s go by
    // before the caller reads or taps anything.
    ShopPopup* openShop(lobbytest::TestShop& shop) {
        ShopPopup* popup = ShopPopup::createPopup(&shop);
        if (popup != nullptr) {
            scene()->addChild(popup, kPopupZOrder);
            advance(0.4);
        }
        return popup;
    }
    // Returns the index of the checked row, or the number of rows when none is checked; with
    // several checked, the last one wins. On the way it expects each row to show exactly one of
    // its two marks, so a row with both or neither fails the calling test.
    static size_t checkedRow(ShopPopup* popup) {
        size_t found = popup->getItems().size();
        for (size_t i = 0; i < popup->getItems().size(); ++i) {
            const ShopItem* item = popup->getItems()[i];
            EXPECT_NE(item->check->isVisible(), item->uncheck->isVisible()) << i;
            if (item->check->isVisible()) found = i;
        }
        return found;
    }
};

TEST_F(ShopPopupTest, ARowPerPackageWithItsCoinsAndPrice) {
    lobbytest::TestShop shop(builtInPackages());
    // 100 per cent means no bonus, so the coins below are the plain quantities and the multiplier
    // group stays hidden.
    NotificationMan::getInstance()->discountPercent = 100;
    ShopPopup* popup = openShop(shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->getString(), "COIN SHOP");
    EXPECT_EQ(popup->labelBuy->getString(), "BUY");
    const std::vector<ShopItem*>& items = popup->getItems();
    ASSERT_EQ(items.size(), 6u);
    struct Row {
        const char* origin;
        const char* discount;
        const char* coins;
        const char* price;
    };
    // Rows keep the order of the shop's list. Coins are the quantity divided by 100: 12250000
    // gives "122500", and its origin quantity 7000000 gives "70000".
    const Row rows[] = {{"150000", "100%", "300000", "USD $99.99"}, {"70000", "75%", "122500", "USD $49.99"},
                        {"25000", "60%", "40000", "USD $19.99"},    {"12000", "50%", "18000", "USD $9.99"},
                        {"5000", "20%", "6000", "USD $4.99"},       {"2000", "10%", "2200", "$1.99"}};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->labelOriginCoins->getString(), rows[i].origin);
        EXPECT_EQ(items[i]->labelDiscount->getString(), rows[i].discount);
        EXPECT_EQ(items[i]->labelCoins->getString(), rows[i].coins);
        EXPECT_EQ(items[i]->labelPrice->getString(), rows[i].price);
        EXPECT_FALSE(items[i]->multiplyNode->isVisible());
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), 39.0f);
        // Rows go down in steps of 32 points: the first stands at 233, the sixth at 233 - 5 * 32 =
        // 73.
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), 233.0f - 32.0f * static_cast<float>(i));
        // The row's index travels on its button, which ties a press to the row it belongs to.
        EXPECT_EQ(items[i]->itemBtn->getUserInt(), static_cast<int>(i));
    }
    // The first row is checked from the start, so buying works before any row is pressed.
    EXPECT_EQ(checkedRow(popup), 0u);
}

TEST_F(ShopPopupTest, ACoinBonusScalesTheCoinsAndShowsItsMultiplier) {
    struct Case {
        int percent;
        const char* multiplier;  // empty: the group hidden
        const char* coins;       // of the 2200-coin package
    };
    // The coins are the quantity times the percentage: 220000 * 133 / 100 = 292600 units, shown as
    // 2926. The multiplier drops trailing zeros, so 150 reads 1.5 and 200 reads 2. Both 0 and 100
    // leave the coins alone and hide the group.
    const Case cases[] = {{0, "", "2200"},          {100, "", "2200"},           {150, "\u00d71.5", "3300"},
                          {200, "\u00d72", "4400"}, {125, "\u00d71.25", "2750"}, {133, "\u00d71.33", "2926"}};
    lobbytest::TestShop shop({package("p.coinpackage1", 220000, 200000, 10, "$1.99", "USD")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // The popup of the previous case goes first, and the new percentage is set before the next
        // one is built from the same shop.
        scene()->removeAllChildrenWithCleanup(true);
        NotificationMan::getInstance()->discountPercent = c.percent;
        ShopPopup* popup = openShop(shop);
        ASSERT_NE(popup, nullptr);
        ShopItem* item = popup->getItems().at(0);
        EXPECT_EQ(item->labelCoins->getString(), c.coins);
        EXPECT_EQ(item->multiplyNode->isVisible(), c.multiplier[0] != '\0');
        if (c.multiplier[0] != '\0') {
            EXPECT_EQ(item->labelMultiply->getString(), c.multiplier);
            // The part after the multiplier starts 15 points past the end of its text, so a longer
            // text such as 1.25 pushes it to the right.
            EXPECT_FLOAT_EQ(item->afterEqualNode->getPositionX(), item->labelMultiply->getContentSize().width + 15);
        }
    }
}

TEST_F(ShopPopupTest, TheCheckFollowsThePressedRowAndBuySendsItsPackage) {
    lobbytest::TestShop shop(builtInPackages());
    ShopPopup* popup = openShop(shop);
    ASSERT_NE(popup, nullptr);
    // Nothing pressed yet: the first package.
    tapNode(popup->buyBtn);
    struct Case {
        size_t row;
        const char* bought;
    };
    // The list runs from the largest package down, so row 3 is "p.coinpackage3", row 5 is
    // "p.coinpackage1" and row 0 is "p.coinpackage6". The last case goes back to the row that was
    // checked at the start.
    const Case cases[] = {{3, "p.coinpackage3"}, {5, "p.coinpackage1"}, {0, "p.coinpackage6"}};
    std::vector<std::string> expected = {"p.coinpackage6"};
    for (const Case& c : cases) {
        const size_t before = clicks();
        tapNode(popup->getItems()[c.row]->itemBtn);
        EXPECT_EQ(checkedRow(popup), c.row);
        EXPECT_EQ(popup->getSelectedIndex(), static_cast<int>(c.row));
        tapNode(popup->buyBtn);
        expected.push_back(c.bought);
        // One click for the row and one for the buy button.
        EXPECT_EQ(clicks(), before + 2);
    }
    EXPECT_EQ(shop.bought, expected);
    EXPECT_EQ(popup->getParent(), scene());  // buying leaves the shop open
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ShopPopupTest, BuyingLooksThePackageUpInTheShopsListOfTheMoment) {
    lobbytest::TestShop shop(builtInPackages());
    ShopPopup* popup = openShop(shop);
    ASSERT_NE(popup, nullptr);
    // Row 4 is remembered by its package id. In the new list that id stands at index 0 and there
    // are only two entries, so a lookup by row index would miss it.
    tapNode(popup->getItems()[4]->itemBtn);  // "p.coinpackage2"
    // The server sends a new list while the shop shows: another order, one package less.
    shop.replacePackages({package("p.coinpackage2", 650000, 500000, 30, "$4.99", "USD"),
                          package("p.coinpackage6", 30000000, 15000000, 100, "$99.99", "USD")});
    tapNode(popup->buyBtn);
    EXPECT_EQ(shop.bought, std::vector<std::string>{"p.coinpackage2"});
    // The popup keeps the six rows it was built with, so row 2 can still be pressed although its
    // package has left the list.
    tapNode(popup->getItems()[2]->itemBtn);  // "p.coinpackage4", no longer sold
    tapNode(popup->buyBtn);
    EXPECT_EQ(shop.bought, std::vector<std::string>{"p.coinpackage2"});
    // An id that is not in the list buys nothing and logs one error; the earlier purchase logged
    // none.
    EXPECT_EQ(logs.count("error:ShopPopup::buyBtnCallBack"), 1u);
}

TEST_F(ShopPopupTest, TheGameCoreOpensTheShopOnlyWithPackages) {
    lobbytest::TestShop shop({});
    // With an empty list the call returns without putting a popup on the scene.
    LogicMan::getInstance()->chooseAndOpenShop();
    EXPECT_EQ(popupOnScene<ShopPopup>(), nullptr);
    shop.replacePackages(builtInPackages());
    LogicMan::getInstance()->chooseAndOpenShop();
    ShopPopup* popup = popupOnScene<ShopPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup gets this very object because the TestShop constructor made it the active shop.
    EXPECT_EQ(popup->getShop(), &shop);
    EXPECT_EQ(popup->getLocalZOrder(), 999);
    EXPECT_EQ(popup->getItems().size(), 6u);
}

}  // namespace
