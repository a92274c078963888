// Purchases verified by the reference server: the verify request the shop's
// purchase becomes, the coins of a verified order credited once, and verdicts
// that answer no order of this client crediting nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGooglePlayShop.h"
#include "SessionFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/platform/AppStoreVerifyPurchaseReq.h"
#include "kzq/platform/TrackHelper.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/ShopCallbacks.h"
#include "support/GameFixture.h"
#include "support/refserver/RefReplies.h"

namespace sessiontest {
namespace {

using testsupport::RefReplies;

constexpr uint32_t kServerTime = 1425297600;
constexpr int64_t kSmallCoins = 250000;  // the reference shop's ".small" package
constexpr int kRefProtectSpins = 3;
const std::string kSmall = "kzq.quorvane.ref.small";

class PurchaseTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        server.setServerTime(kServerTime);
        // No offer in effect: a package pays its quantity (offers: ShopGlueTests).
        Json::Value tuning = server.tuning();
        tuning["discountPercents"] = Json::Value(Json::objectValue);
        server.setTuning(tuning);
        shop.support();
        ASSERT_TRUE(ShopCallbacks::install());
        kzq::TrackHelper::_useFlurry = true;
        startSession();
        ASSERT_TRUE(waitFinished(2));
        ASSERT_TRUE(LogicMan::getInstance()->serverInfoReceived);
        ASSERT_EQ(kzq::ShopMan::getActiveShopMan(2), &shop);  // the reference shop's packages
        coins = game->coins;
    }
    void TearDown() override {
        kzq::TrackHelper::_useFlurry = false;
        SessionTest::TearDown();
    }

    // The player buys productId and the store takes the payment as orderId.
    bool buy(const std::string& productId, const std::string& orderId) {
        shop.buyProduct(shop.getProduct(productId));
        shop.pay(productId, orderId);
        return waitFinished(++requests);
    }

    FakeGooglePlayShop shop;
    testsupport::TrackJournal track;
    Game* game = Game::getInstance();
    int64_t coins = 0;
    size_t requests = 2;
};

TEST_F(PurchaseTest, AVerifiedPurchaseCreditsItsCoins) {
    testsupport::EventJournal journal({kEventTypeCoinChanged});
    ASSERT_TRUE(buy(kSmall, "GPA.0001"));
    EXPECT_EQ(shop.started, std::vector<std::string>{kSmall});

    // What the logic server was asked.
    ASSERT_EQ(server.count("logic", 4), 1u);
    const Json::Value request = server.requests().back().message;
    EXPECT_EQ(request["orderId"].asString(), "GPA.0001");
    EXPECT_EQ(request["productId"].asString(), kSmall);
    EXPECT_EQ(request["packageName"].asString(), "kzq.quorvane");
    EXPECT_EQ(request["purchaseData"].asString(), "{\"orderId\":\"GPA.0001\",\"productId\":\"" + kSmall + "\"}");
    EXPECT_EQ(request["signature"].asString(), "c2lnbmF0dXJl");
    EXPECT_EQ(request["releasePlatform"].asInt(), 1000);

    EXPECT_EQ(shop.verdicts, std::vector<bool>{true});
    EXPECT_EQ(game->coins, coins + kSmallCoins);  // no offer in effect
    EXPECT_TRUE(game->hasBuyCoin2);
    EXPECT_EQ(game->purchaseProtectProbTimes, kRefProtectSpins);
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeCoinChanged});
    ASSERT_EQ(track.named("PurchaseStart").size(), 1u);
    ASSERT_EQ(track.named("PurchaseCompleted").size(), 1u);
    const kzq::TrackParams completed = track.named("PurchaseCompleted")[0];
    EXPECT_EQ(completed.at("orderId"), "GPA.0001");
    EXPECT_EQ(completed.at("paymentMethod"), "GooglePlay");
    EXPECT_EQ(completed.at("price"), "1.99");
    EXPECT_EQ(completed.at("credits"), "250000.00");
    EXPECT_FALSE(PurchaseLedger::getInstance()->isOpen(2, "GPA.0001", kSmall));
}

TEST_F(PurchaseTest, AVerdictForNoOrderOfOursCreditsNothing) {
    struct Case {
        const char* what;
        Json::Value verdict;
    };
    const Case cases[] = {
        {"another order", RefReplies::googlePlayVerdict(0, "GPA.forged", kSmall)},
        {"our order, another product", RefReplies::googlePlayVerdict(0, "GPA.0002", "kzq.quorvane.ref.large")},
        {"no order id", RefReplies::googlePlayVerdict(0, "", kSmall)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json::Value verdict = c.verdict;
        server.setVerdict([verdict](const Json::Value&) { return std::vector<Json::Value>{verdict}; });
        engine::testing::LogCapture log;
        ASSERT_TRUE(buy(kSmall, "GPA.0002"));
        EXPECT_EQ(game->coins, coins);
        EXPECT_TRUE(shop.verdicts.empty());  // the shop never heard of it
        EXPECT_TRUE(track.named("PurchaseCompleted").empty());
        EXPECT_TRUE(log.contains("verdict for no open order"));
    }
    // The order itself is still open: its own verdict credits it.
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 0)}; });
    ASSERT_TRUE(buy(kSmall, "GPA.0002"));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
}

TEST_F(PurchaseTest, ARepeatedVerdictCreditsOnce) {
    // The server answers twice in one list, and again with a later purchase.
    server.setVerdict([](const Json::Value& request) {
        const Json::Value verdict = RefReplies::verdict(request, 0);
        return std::vector<Json::Value>{verdict, verdict};
    });
    ASSERT_TRUE(buy(kSmall, "GPA.0003"));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    server.setVerdict([](const Json::Value& request) {
        return std::vector<Json::Value>{RefReplies::googlePlayVerdict(0, "GPA.0003", kSmall),
                                        RefReplies::verdict(request, 0)};
    });
    ASSERT_TRUE(buy(kSmall, "GPA.0004"));
    EXPECT_EQ(game->coins, coins + 2 * kSmallCoins);
    // The same order sent again (the store's purchase found once more) is not paid again.
    ASSERT_TRUE(buy(kSmall, "GPA.0003"));
    EXPECT_EQ(game->coins, coins + 2 * kSmallCoins);
    EXPECT_EQ(track.named("PurchaseCompleted").size(), 2u);
    EXPECT_EQ(game->purchaseProtectProbTimes, 2 * kRefProtectSpins);
}

TEST_F(PurchaseTest, ARefusedPurchaseCreditsNothingAndMayBeVerifiedLater) {
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 7)}; });
    ASSERT_TRUE(buy(kSmall, "GPA.0005"));
    EXPECT_EQ(shop.verdicts, std::vector<bool>{false});
    EXPECT_EQ(game->coins, coins);
    EXPECT_FALSE(game->hasBuyCoin2);
    EXPECT_EQ(game->purchaseProtectProbTimes, 0);
    EXPECT_TRUE(PurchaseLedger::getInstance()->isOpen(2, "GPA.0005", kSmall));
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 0)}; });
    ASSERT_TRUE(buy(kSmall, "GPA.0005"));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
}

TEST_F(PurchaseTest, AVerifyRequestWithoutAnOrderIdEndsAsARefusal) {
    engine::testing::LogCapture log;
    shop.buyProduct(shop.getProduct(kSmall));
    shop.pay(kSmall, "");
    EXPECT_EQ(shop.verdicts, std::vector<bool>{false});  // the shop's purchase ends
    EXPECT_TRUE(log.contains("error:ShopCallbacks::sendVerifyPurchase"));
    EXPECT_EQ(server.count("logic", 4), 0u);  // nothing a server could answer was sent
    EXPECT_EQ(game->coins, coins);
    EXPECT_TRUE(track.named("PurchaseCompleted").empty());

    // An App Store request without its transaction, with no App Store shop here: dropped, said.
    kzq::AppStoreVerifyPurchaseReq apple;
    apple.productId = kSmall;
    apple.receipt = "receipt";
    ShopCallbacks::sendVerifyPurchase(1, apple);
    EXPECT_EQ(server.count("logic", 3), 0u);
    EXPECT_EQ(log.count("error:ShopCallbacks::sendVerifyPurchase"), 2u);
}

TEST_F(PurchaseTest, AnOrderCreditedBeforeIsFinishedByTheShopWhateverALaterVerdictSays) {
    ASSERT_TRUE(buy(kSmall, "GPA.0020"));
    ASSERT_EQ(game->coins, coins + kSmallCoins);
    // Killed before the store consumed it: the purchase is sent again, and the
    // server now refuses an order it has verified once.
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 9)}; });
    ASSERT_TRUE(buy(kSmall, "GPA.0020"));
    EXPECT_EQ(shop.verdicts, (std::vector<bool>{true, true}));  // the shop may consume it
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_EQ(track.named("PurchaseCompleted").size(), 1u);
}

// The save right after a credit, read back as the next run would.
int64_t coinsOnDisk(const std::string& path) {
    Game* game = Game::getInstance();
    const int64_t now = game->coins;
    EXPECT_TRUE(kzq::CommonUtils::loadObjectFromFile(
        path, *game, kzq::settings::kSaveFileKey, kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false));
    const int64_t saved = game->coins;
    game->coins = now;
    return saved;
}

TEST_F(PurchaseTest, ACreditIsSavedAtOnceAndTheOrdersHoldAcrossARestart) {
    const std::string save = dir.file("save.data");
    ASSERT_TRUE(buy(kSmall, "GPA.0010"));
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_EQ(coinsOnDisk(save), coins + kSmallCoins);  // no wait for the periodic save

    // An order sent and refused stays open; then the game is killed and started again.
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 7)}; });
    ASSERT_TRUE(buy(kSmall, "GPA.0011"));
    ASSERT_TRUE(LogicMan::getInstance()->saveData());
    testsupport::resetGameCore();
    LogicMan::getInstance()->setDataPath(save);
    ASSERT_TRUE(LogicMan::getInstance()->loadData());
    EXPECT_EQ(game->coins, coins + kSmallCoins);
    EXPECT_TRUE(PurchaseLedger::getInstance()->isOpen(2, "GPA.0011", kSmall));

    // The order credited before the restart, sent again, credits nothing; the
    // late verdict on the order sent before the restart credits it once.
    server.setVerdict([](const Json::Value& request) {
        return std::vector<Json::Value>{RefReplies::googlePlayVerdict(0, "GPA.0011", kSmall),
                                        RefReplies::verdict(request, 0)};
    });
    ASSERT_TRUE(buy(kSmall, "GPA.0010"));
    EXPECT_EQ(game->coins, coins + 2 * kSmallCoins);
    EXPECT_EQ(coinsOnDisk(save), coins + 2 * kSmallCoins);
    EXPECT_EQ(PurchaseLedger::getInstance()->stateOf(2, "GPA.0011", kSmall), PurchaseLedger::State::kCredited);
}

}  // namespace
}  // namespace sessiontest
