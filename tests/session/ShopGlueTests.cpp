// The game's side of the coin shop without a server: the built-in coin
// packages, what a verified purchase credits, the requests that are sent, and
// opening the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGooglePlayShop.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopBeginPurchaseReq.h"
#include "kzq/platform/TrackHelper.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "logic/Notification.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/ShopCallbacks.h"
#include "support/GameFixture.h"
#include "support/ViewFixture.h"
#include "view/ShopPopup.h"

namespace sessiontest {
namespace {

// Runs the real game singletons against a fake shop that answers as platform 2. The shop maps, the
// ledger and the message manager outlive a test, so SetUp resets them and TearDown unhooks
// whatever points into the fixture.
class ShopGlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        testsupport::useGameAssets();  // the shop popup reads its scene file
        kzq::ShopMan::_supportedShopMans.clear();
        kzq::ShopMan::_activeShopMans.clear();
        kzq::ShopMan::_discountPercent = 100;
        PurchaseLedger::getInstance()->clear();
        MsgMan::getInstance()->setLogicServerUrl(std::string());
        // The source returns the channel field as it stands when called, so a test can change the
        // prefix between two configurations without registering again.
        MsgMan::getInstance()->setChannelSource([this] { return channel; });
        kzq::TrackHelper::_useFlurry = true;
        // This comes before install, which looks at the supported shops and answers false when one
        // of them has a platform it sends nothing for.
        google.support();
        ASSERT_TRUE(ShopCallbacks::install());
    }
    void TearDown() override {
        kzq::TrackHelper::_useFlurry = false;
        // The source captured this fixture, so it must not stay registered once the fixture is
        // destroyed.
        MsgMan::getInstance()->setChannelSource(nullptr);
        // The google member dies with the fixture, while these static maps would keep a pointer to
        // it.
        kzq::ShopMan::_supportedShopMans.clear();
        kzq::ShopMan::_activeShopMans.clear();
    }

    // The verified callback for the package at index, as the shop runs it
    // for an order this client sent.
    void verify(size_t index) {
        kzq::GooglePlayVerifyPurchaseRes result;
        result.purchasePlatform = 2;
        result.productId = google.items.at(index).productId;
        // A new order id each time (GPA.test.1, GPA.test.2 and so on) makes each call in a loop a
        // purchase of its own.
        result.orderId = "GPA.test." + std::to_string(++orders);
        // Noted under the same platform, order and product as the result, so the callback meets an
        // order that the ledger knows as sent.
        PurchaseLedger::getInstance()->noteSent(2, result.orderId, result.productId);
        ShopCallbacks::onVerifyPurchaseSuccess(&google, &result, google.getProducts().at(index),
                                               static_cast<unsigned int>(index), result.orderId);
    }

    int orders = 0;

    MsgMan::ChannelValues channel;
    FakeGooglePlayShop google;
    Game* game = Game::getInstance();
};

// The order matters beyond display: other tests pick coinpackage1 by its index 5, the last of six.
TEST_F(ShopGlueTest, TheBuiltInPackagesLargestFirst) {
    channel.productIdPrefix = "kzq.quorvane";
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    struct Package {
        const char* id;
        uint32_t quantity;
        uint32_t origin;
        // The bonus over the origin quantity in percent: 12250000 against 7000000 is 1.75 times,
        // so 75, and 30000000 against 15000000 gives 100.
        uint32_t discount;
        const char* price;
        uint8_t best;
    };
    const Package expected[] = {
        {"kzq.quorvane.coinpackage6", 30000000, 15000000, 100, "$99.99", 1},
        {"kzq.quorvane.coinpackage5", 12250000, 7000000, 75, "$49.99", 0},
        {"kzq.quorvane.coinpackage4", 4000000, 2500000, 60, "$19.99", 0},
        {"kzq.quorvane.coinpackage3", 1800000, 1200000, 50, "$9.99", 0},
        {"kzq.quorvane.coinpackage2", 600000, 500000, 20, "$4.99", 0},
        {"kzq.quorvane.coinpackage1", 220000, 200000, 10, "$1.99", 0},
    };
    // A wrong count must stop the test here, since the loop indexes expected by the shop's own
    // size.
    ASSERT_EQ(google.items.size(), std::size(expected));
    for (size_t i = 0; i < google.items.size(); ++i) {
        const kzq::GooglePlayProduct& item = google.items[i];
        EXPECT_EQ(item.productId, expected[i].id);
        EXPECT_EQ(item.quantity, expected[i].quantity);
        EXPECT_EQ(item.originQuantity, expected[i].origin);
        EXPECT_EQ(item.discount, expected[i].discount);
        EXPECT_EQ(item.price, expected[i].price);
        EXPECT_EQ(item.bestValue, expected[i].best);
        EXPECT_EQ(item.type, 0);
        EXPECT_EQ(item.itemId, 0);
        EXPECT_EQ(item.currency, "USD");
        EXPECT_EQ(item.skuType, "inapp");
        EXPECT_EQ(item.showInShop, 1);
    }
    // Given through the shop-configuration handler: the shop can sell.
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), &google);

    // The second call has to replace the list: had it appended, the front would still carry the
    // old prefix. With no prefix the dot before the name stays.
    channel.productIdPrefix.clear();
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    EXPECT_EQ(google.items.front().productId, ".coinpackage6");
}

TEST_F(ShopGlueTest, AVerifiedPackageCreditsItsCoinsAtTheOfferPercent) {
    channel.productIdPrefix = "p";
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    const size_t package1 = 5;  // 220000 hundredths
    struct Case {
        const char* what;
        bool serverTime;
        int offerPercent;  // 0: no offer
        int64_t credited;
    };
    // The offer percent scales the package's quantity: 220000 * 150 / 100 = 330000. Without an
    // offer the quantity is credited as it is.
    const Case cases[] = {
        {"before the server time", false, 0, 220000},
        {"no offer in effect", true, 0, 220000},
        {"an offer of 150 percent", true, 150, 330000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationMan* notes = NotificationMan::getInstance();
        // The notification manager is shared by the cases, so offers and percent are cleared
        // before each one.
        notes->notificationConfigs.clear();
        notes->discountPercent = 0;
        game->serverTimeReady = false;
        if (c.serverTime) testsupport::setServerTime(1425297600);
        if (c.offerPercent != 0) {
            Notification offer;
            offer.notifyId = 9;
            offer.valid = 1;
            offer.notifyTiming = kNotificationTimingLaunch;
            notes->addNotificationConfig(offer);
            // Offer and percent meet through id 9. The table is filled after the offer is added,
            // so the percent has to be looked up later than that.
            ConfigMan::getInstance()->discountPercents = {{9, c.offerPercent}};
        }
        game->coins = 1000;
        testsupport::TrackJournal track;
        verify(package1);
        EXPECT_EQ(game->coins, 1000 + c.credited);
        ASSERT_EQ(track.named("PurchaseCompleted").size(), 1u);
        // Tracking reports the package's own quantity, so it stays at 220000.00 even where the
        // offer credits 330000.
        EXPECT_EQ(track.named("PurchaseCompleted")[0].at("credits"), "220000.00");
        EXPECT_EQ(track.named("PurchaseCompleted")[0].at("productType"), "0");
    }
}

TEST_F(ShopGlueTest, ProtectionSpinsAndPackagesThatAreNotCoins) {
    channel.productIdPrefix = "p";
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    ConfigMan* config = ConfigMan::getInstance();
    struct Case {
        int productType;
        int protectSpins;
        int64_t coinsAdded;
        int spinsAfter;
    };
    // Spins add up over the cases while each purchase is checked: 0, then 5, then 10, and a
    // negative setting takes none away. Type 1 adds spins but no coins.
    const Case cases[] = {{0, 0, 220000, 0}, {0, 5, 220000, 5}, {1, 5, 0, 10}, {0, -2, 220000, 10}};
    game->coins = 0;
    // Coins are not reset between cases, so the expected balance runs 220000, 440000, 440000,
    // 660000.
    int64_t expectedCoins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productType * 100 + c.protectSpins);
        // Changes the configured package in place; verify then hands the callback the product at
        // this same index.
        google.items[5].type = c.productType;
        config->purchaseProtectProbTimes = c.protectSpins;
        testsupport::TrackJournal track;
        verify(5);
        expectedCoins += c.coinsAdded;
        EXPECT_EQ(game->coins, expectedCoins);
        EXPECT_EQ(game->purchaseProtectProbTimes, c.spinsAfter);
        EXPECT_EQ(track.named("PurchaseCompleted")[0].at("credits"), c.productType == 0 ? "220000.00" : "0.00");
    }
    EXPECT_TRUE(game->hasBuyCoin2);
}

TEST_F(ShopGlueTest, OnlyVerifyRequestsAreSentAndNoted) {
    kzq::ShopBeginPurchaseReq begin;
    begin.productId = "p.coinpackage1";
    ShopCallbacks::sendVerifyPurchase(kzq::PurchasePlatform::kGooglePlay, begin);
    // A begin request passed to the verify sender must leave no entry in the ledger.
    EXPECT_EQ(PurchaseLedger::getInstance()->stateOf(2, "", "p.coinpackage1"), PurchaseLedger::State::kUnknown);
    // A shop of a platform the game sends nothing for keeps no sender: it can never sell.
    FakeGooglePlayShop other;
    kzq::ShopMan::_supportedShopMans[5] = &other;
    EXPECT_FALSE(ShopCallbacks::install());
    // The map holds the address of a local, so the entry goes before that shop is destroyed.
    kzq::ShopMan::_supportedShopMans.erase(5);
}

TEST_F(ShopGlueTest, TheShopOpensOnlyForExactlyOneActiveShop) {
    // The popup needs a running scene to be added to, and the finder searches that scene for it.
    engine::testing::EngineTester tester;
    tester.runScene(engine::Scene::create());
    auto shown = [&tester] { return engine::testing::NodeFinder::findAllByClass<ShopPopup>(tester.runningScene()); };
    testsupport::TrackJournal track;
    LogicMan* logic = LogicMan::getInstance();

    logic->chooseAndOpenShop();  // none active
    EXPECT_TRUE(shown().empty());
    kzq::ShopMan::activateShopMan(&google, true);
    logic->chooseAndOpenShop();  // active, but no products
    EXPECT_TRUE(shown().empty());
    // Two tries have been made by now, but only one event is recorded, with result 0 because no
    // popup came up.
    ASSERT_EQ(track.named("openShop").size(), 1u);
    EXPECT_EQ(track.named("openShop")[0].at("result"), "0");

    channel.productIdPrefix = "p";
    logic->initGooglePlayShopConfigs();
    logic->chooseAndOpenShop();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->getShop(), &google);
    EXPECT_EQ(shown()[0]->getLocalZOrder(), 999);
    EXPECT_EQ(track.named("openShop").back().at("result"), "1");

    FakeGooglePlayShop second;
    // Entered in the map directly under another platform, so that two shops count as active at
    // once.
    kzq::ShopMan::_activeShopMans[5] = &second;
    logic->chooseAndOpenShop();  // two active
    // The one popup is still the one opened above; with two shops to choose from, no further one
    // is added.
    EXPECT_EQ(shown().size(), 1u);
    kzq::ShopMan::_activeShopMans.erase(5);
}

}  // namespace
}  // namespace sessiontest
