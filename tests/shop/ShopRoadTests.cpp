// The whole purchase road of the booted game against the reference game server
// and the app's Java store: buy, the store's purchase on its Java thread, the
// verify request, the verdict, the coins credited once and saved, the
// consumption; a refused verdict, a repeated verdict, and a purchase the store
// still holds at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/AssetManager.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "logic/Game.h"
#include "logic/GameApp.h"
#include "logic/LogicMan.h"
#include "support/refserver/RefReplies.h"
#include "support/refserver/RefServer.h"
#include "view/ShopItem.h"
#include "view/ShopPopup.h"

namespace shoptest {
namespace {

using bridgetests::recordedCalls;
using kzq::GooglePlayShopMan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::RefReplies;

constexpr uint32_t kServerTime = 1425297600;
// Coins are counted in hundredths: the runner in the restart tests prints this same credit as
// 2500.00 coins.
constexpr int64_t kSmallCoins = 250000;  // the reference shop's ".small" package
const std::string kSmall = "kzq.quorvane.ref.small";
// Real time, counted afresh for each call of waitUntil.
constexpr std::chrono::seconds kWait(30);

// Fixture for a booted game: the server is tuned in SetUp, while boot() is left to the tests, so
// that a test can first set a verdict or put a purchase in the store.
class ShopRoadTest : public bridgetests::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test's body; TearDown still runs, with
        // app null.
        ASSERT_TRUE(server.ok()) << server.problem();
        server.setServerTime(kServerTime);
        // No offer in effect: a package pays its quantity.
        Json::Value tuning = server.tuning();
        // One key of the server's current tuning is replaced and the whole handed back, so the
        // other settings keep their values.
        tuning["discountPercents"] = Json::Value(Json::objectValue);
        server.setTuning(tuning);
        engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    }
    void TearDown() override {
        // The app goes while the server, the host and the exit recorder, which writes into this
        // fixture, still exist.
        app.reset();
        // The handler set in boot() captures this, and LogicMan outlives the fixture; left in
        // place, it would point to a destroyed object.
        LogicMan::setProcessExit(nullptr);
    }

    // Boots the game as the engine does and waits for its session.
    void boot() {
        // Has to come before the launch, so that the session is opened with the reference server.
        LogicMan::getInstance()->setGatewayUrl(server.gatewayUrl());
        LogicMan::setProcessExit([this](int status) { exits.push_back(status); });
        app = gameAppInit();
        ASSERT_TRUE(host.launch());
        // The tests pass getProduct(kSmall) straight to buyProduct, so the product must be there.
        // The shop must also be idle, or a later wait for settled() could be answering for
        // start-up work.
        ASSERT_TRUE(waitUntil([this] {
            return LogicMan::getInstance()->serverInfoReceived && shop->getProduct(kSmall) != nullptr &&
                   !shop->isBusy();
        }));
        // The game's callbacks, counted on their way (the busy indicator shows their texts).
        const kzq::ShopMan::PurchaseCallback failed = kzq::ShopMan::_buyProductFailedCallback;
        // The earlier callback is captured by value and called after the count, so the game's own
        // handling still runs. Reading the static inside the lambda instead would make it call
        // itself without end.
        kzq::ShopMan::_buyProductFailedCallback = [this, failed] {
            ++failures;
            failed();
        };
    }
    // Frames of 1/60 s, with the replies and the store's answers handed over,
    // until done holds or the wait runs out.
    bool waitUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + kWait;
        // The condition is tested before the deadline and before any frame, so one that already
        // holds returns true without moving the game.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            host.frame(1.0f / 60.0f);
            // Gives the store's Java thread and the server time to work. With at least 1 ms per
            // pass, 30 s allow at most 30000 frames, which is 500 s of game time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Also true before a purchase has begun, so the waits pair it with a sign that the purchase
    // got somewhere.
    bool settled() { return !shop->isBusy(); }
    // Loads the save into the one live Game, so the balance in memory is set aside and put back
    // afterwards. Nothing else the load writes is restored.
    int64_t coinsOnDisk() {
        Game* game = Game::getInstance();
        const int64_t now = game->coins;
        // Without this check a failed load could return the balance in memory and pass for a
        // correct save.
        EXPECT_TRUE(kzq::CommonUtils::loadObjectFromFile(LogicMan::getInstance()->getDataPath(), *game,
                                                         kzq::settings::kSaveFileKey, kzq::settings::kSaveFileOffset,
                                                         kzq::settings::kSaveFileMask, false));
        const int64_t saved = game->coins;
        game->coins = now;
        return saved;
    }
    size_t verifyRequests() { return server.count("logic", RefReplies::kGooglePlayVerifyRequest); }

    testsupport::RefServer server;
    engine::ApplicationHost host;
    std::unique_ptr<GameApp> app;
    std::vector<int> exits;
    int failures = 0;
    // Not owned: both pointers lead to singletons and are fetched when the fixture is constructed,
    // before SetUp.
    GooglePlayShopMan* shop = GooglePlayShopMan::getInstance();
    Game* game = Game::getInstance();
};

TEST_F(ShopRoadTest, ABoughtPackageIsVerifiedCreditedOnceSavedAndThenConsumed) {
    boot();
    const int64_t coins = game->coins;
    shop->buyProduct(shop->getProduct(kSmall));
    // A refused purchase stays in the pending list, so an empty list means that the verdict was
    // accepted.
    ASSERT_TRUE(waitUntil([this] { return settled() && shop->getPendingPurchases().empty(); }));

    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_EQ(coinsOnDisk(), coins + kSmallCoins);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_EQ(verifyRequests(), 1u);
    const Json::Value request = server.requests().back().message;
    const std::string orderId = request["orderId"].asString();
    EXPECT_FALSE(orderId.empty());
    EXPECT_EQ(request["productId"].asString(), kSmall);
    EXPECT_EQ(request["packageName"].asString(), kzq::settings::kPackageName);
    // Searches the purchase data as text, so it must be written without a space after the colon.
    EXPECT_NE(request["purchaseData"].asString().find("\"orderId\":\"" + orderId + "\""), std::string::npos);
    EXPECT_FALSE(request["signature"].asString().empty());
    // The store's calls: the purchase, then its consumption after the verdict, once.
    EXPECT_THAT(recordedCalls("GoogleIAB.launchPurchaseFlow"), SizeIs(1));
    ASSERT_THAT(recordedCalls("GoogleIAB.consume"), SizeIs(1));
    EXPECT_EQ(recordedCalls("GoogleIAB.consume")[0].args[1], orderId);
    EXPECT_THAT(bridgetests::storeConsumedOrders(), ElementsAre(orderId));
    EXPECT_THAT(bridgetests::storeOwned(), IsEmpty());
    EXPECT_EQ(failures, 0);
}

// The player's road: the shop popup the game opens, the package's row pressed,
// then buy; the store's purchase and the verdict credit that package once.
TEST_F(ShopRoadTest, APackageBoughtThroughTheShopPopupByTouchIsCreditedOnceAndConsumed) {
    boot();
    LogicMan::getInstance()->chooseAndOpenShop();
    host.frames(60);  // the pop-in
    ShopPopup* popup =
        engine::testing::NodeFinder::findByClass<ShopPopup>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(popup, nullptr);
    const auto& products = shop->getProducts();
    // The popup's items stand in the order of getProducts(), so the index found here picks the
    // row: a product at index 2 is pressed through getItems().at(2).
    const auto row = std::find_if(products.begin(), products.end(),
                                  [](const kzq::ShopProduct* p) { return p->productId == kSmall; });
    ASSERT_NE(row, products.end());
    // Presses and releases at the node's centre in world coordinates, with the same touch id. For
    // a null node it records a failure and sends no touch.
    auto tap = [](const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->dispatchTouch(engine::EventTouch::Phase::Began, 0, at);
        touches->dispatchTouch(engine::EventTouch::Phase::Ended, 0, at);
    };
    tap(popup->getItems().at(static_cast<size_t>(row - products.begin()))->itemBtn);
    tap(popup->buyBtn);

    // No frame has run since the taps, and replies are handed over during frames, so this balance
    // can't hold the credit yet.
    const int64_t coins = game->coins;
    // The request count is needed here: had the taps bought nothing, the other two conditions
    // would hold at once.
    ASSERT_TRUE(
        waitUntil([this] { return verifyRequests() == 1 && settled() && shop->getPendingPurchases().empty(); }));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_EQ(server.requests().back().message["productId"].asString(), kSmall);
    EXPECT_THAT(recordedCalls("GoogleIAB.launchPurchaseFlow"), SizeIs(1));
    EXPECT_THAT(bridgetests::storeConsumedOrders(), SizeIs(1));
    EXPECT_EQ(failures, 0);
}

TEST_F(ShopRoadTest, ARefusedPurchaseCreditsNothingIsNotConsumedAndSaysSo) {
    // Set before boot(), so no verify request can meet the default verdict.
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 7)}; });
    boot();
    const int64_t coins = game->coins;
    shop->buyProduct(shop->getProduct(kSmall));
    // Doesn't wait for an empty pending list, which a refusal would never bring.
    ASSERT_TRUE(waitUntil([this] { return verifyRequests() == 1 && settled(); }));
    EXPECT_EQ(failures, 1);  // the failure text
    EXPECT_EQ(game->coins, coins);
    EXPECT_THAT(recordedCalls("GoogleIAB.consume"), IsEmpty());
    EXPECT_THAT(bridgetests::storeOwned(), SizeIs(1));  // still the player's, for a later verdict
    EXPECT_THAT(shop->getPendingPurchases(), SizeIs(1));
}

TEST_F(ShopRoadTest, ARepeatedVerdictCreditsOnceAndConsumesOnce) {
    server.setVerdict([](const Json::Value& request) {
        // Three equal answers to one request: were each credited, the balance would rise by 750000
        // instead of 250000.
        const Json::Value verdict = RefReplies::verdict(request, 0);
        return std::vector<Json::Value>{verdict, verdict, verdict};
    });
    boot();
    const int64_t coins = game->coins;
    shop->buyProduct(shop->getProduct(kSmall));
    ASSERT_TRUE(waitUntil([this] { return settled() && shop->getPendingPurchases().empty(); }));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_THAT(recordedCalls("GoogleIAB.consume"), SizeIs(1));
    EXPECT_THAT(bridgetests::storeConsumedOrders(), SizeIs(1));
}

TEST_F(ShopRoadTest, APurchaseTheStoreStillHoldsAtStartUpIsCreditedOnceAndConsumed) {
    // Placed in the store before the boot, so that the game finds it at start-up.
    const std::string orderId = bridgetests::ownAtTheStore(kSmall);
    boot();
    ASSERT_TRUE(waitUntil([this] { return !bridgetests::storeConsumedOrders().empty() && settled(); }));
    // Compared with a new player's coins, not with a balance read after boot(), because the credit
    // may already have arrived while boot() was waiting.
    EXPECT_EQ(game->coins, Game::kNewPlayerCoins + kSmallCoins);
    // coinsOnDisk() restores game->coins before it returns, so the order in which the two
    // arguments are evaluated doesn't matter.
    EXPECT_EQ(coinsOnDisk(), game->coins);
    EXPECT_EQ(verifyRequests(), 1u);
    EXPECT_EQ(server.requests().back().message["orderId"].asString(), orderId);
    EXPECT_THAT(bridgetests::storeConsumedOrders(), ElementsAre(orderId));
    EXPECT_THAT(recordedCalls("GoogleIAB.launchPurchaseFlow"), IsEmpty());  // the player did nothing
}

}  // namespace
}  // namespace shoptest
