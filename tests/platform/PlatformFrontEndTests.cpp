// The platform services' front ends as the game uses them: disabled they do
// nothing; the registries and switches they keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "kzq/platform/TrackHelper.h"
#include "kzq/platform/UMengShareHelper.h"

namespace {

// Keeps the type of each event it receives, in order of arrival. The tests register it by address
// with singletons that outlive it, so each test must remove it before it goes out of scope.
class Recorder {
public:
    void record(kzq::WEvent* event) { names.push_back(event->type); }
    std::vector<std::string> names;
};

// A shop of a made-up provider, selling what the test gives it.
class TestShop final : public kzq::ShopMan {
public:
    explicit TestShop(int platform) : platform_(platform) {}
    void init() override {}
    void setShopConfig(const kzq::ShopConfig*) override {}
    int getPurchasePlatform() const override { return platform_; }
    // Replaces the base check with the level alone, so this shop can become active without a
    // server request callback. Having products is still required, as the shop without any shows.
    bool canActivate() const override { return kzq::ShopMan::_playerLevel >= activeLevel_; }
    void onActivate() override { ++activations; }
    void onDeactivate() override { ++deactivations; }
    void doCheckUnfinishedPurchases() override { ++checks; }
    void doBuyProduct(const kzq::ShopProduct*) override {}

    // Stores the pointer itself, so the product must outlive the shop's use of it.
    void sell(const kzq::ShopProduct* product) { products_.push_back(product); }
    void needLevel(int level) { activeLevel_ = level; }

    int activations = 0;
    int deactivations = 0;
    int checks = 0;

private:
    int platform_;
};

// The first half holds only while nothing in this process has called init on the singleton. A
// message set before that is dropped, not kept for later: "early" still reads as empty.
TEST(PlatformFrontEndTest, RatingDoesNothingUntilSetUp) {
    kzq::Thread::recordMainThreadId();
    kzq::RateHelper* rate = kzq::RateHelper::getInstance();
    rate->setMessage("early");
    rate->logEvent(false);
    rate->checkPrompt();
    EXPECT_FALSE(kzq::RateHelper::isInitialised());
    EXPECT_EQ(rate->getMessage(), "");
    rate->init(3, 5, 0.5f, 0.5f, false);
    rate->setMessage("Rate us");
    EXPECT_EQ(rate->getMessage(), "Rate us");
    // Each answer is one event of its type.
    Recorder recorder;
    // One recorder listens to all four types, so the list compared below shows the order across
    // them and would also reveal a duplicate.
    for (const char* type : {kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
                             kzq::kEventTypeRateDidDeclineToRateApp, kzq::kEventTypeRateDidRequestReminderToRateApp}) {
        rate->addEventListener(type, &recorder, &Recorder::record);
    }
    rate->onConnectMarketFailed();
    rate->onAttemptToRateApp();
    rate->onDeclineToRateApp();
    rate->onReminerToRateApp();
    // Compared straight after the calls with no frame run in between, so the events must be
    // dispatched inside the calls themselves.
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
                                        kzq::kEventTypeRateDidDeclineToRateApp,
                                        kzq::kEventTypeRateDidRequestReminderToRateApp}));
    // The helper lives on after the test, and a later event would otherwise call into a destroyed
    // recorder.
    rate->removeAllForListener(&recorder);
}

// Both helpers are singletons, so the switches are expected in their starting state, and the
// leaderboard is turned off again at the end.
TEST(PlatformFrontEndTest, LeaderboardAndSharingSwitches) {
    kzq::Thread::recordMainThreadId();
    kzq::LeaderboardHelper* board = kzq::LeaderboardHelper::getInstance();
    EXPECT_FALSE(board->isEnabled());
    board->submitScore("rich", 5);  // disabled: nothing
    board->enable(true);
    EXPECT_TRUE(board->isEnabled());  // the Android side always has one
    board->enable(false);
    EXPECT_FALSE(board->isEnabled());

    kzq::UMengShareHelper* share = kzq::UMengShareHelper::getInstance();
    EXPECT_FALSE(share->init(0, "key", {1, 2}, {}, {}));  // the service is not there
    EXPECT_FALSE(share->isEnabled());
    Recorder recorder;
    share->addEventListener(kzq::kEventTypeShareSuccess, &recorder, &Recorder::record);
    // The outcome still reaches its listeners although init failed and sharing is disabled:
    // dispatching does not depend on the switch.
    share->onShareSuccess();
    EXPECT_EQ(recorder.names, std::vector<std::string>{kzq::kEventTypeShareSuccess});
    share->removeAllForListener(&recorder);
}

TEST(PlatformFrontEndTest, ShopsBecomeActiveWithProductsAndTheLevel) {
    kzq::ShopProduct coins;
    coins.productId = "coins_1";
    coins.quantity = 220000;
    TestShop google(2);
    TestShop other(5);
    // The registry is static and holds plain pointers to these two local shops, which is why the
    // test empties it before they are destroyed.
    kzq::ShopMan::_supportedShopMans = {{2, &google}, {5, &other}};
    EXPECT_EQ(kzq::ShopMan::getSupportedShopMan(2), &google);
    EXPECT_EQ(kzq::ShopMan::getSupportedShopMan(3), nullptr);

    google.sell(&coins);
    google.needLevel(4);
    // Level 3 is below the 4 that google needs, and other has nothing to sell. Both get the
    // deactivation hook although neither was active before.
    kzq::ShopMan::setPlayerLevel(3);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), nullptr);
    EXPECT_EQ(google.deactivations, 1);
    EXPECT_EQ(other.deactivations, 1);  // no products
    // The needed level is inclusive, so 4 is enough for google. The other shop still has no
    // products, which leaves one entry in the active registry.
    kzq::ShopMan::setPlayerLevel(4);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), &google);
    EXPECT_EQ(google.activations, 1);
    EXPECT_EQ(kzq::ShopMan::_activeShopMans.size(), 1u);
    // Reaches the active shops only, so google is asked once and other not at all.
    kzq::ShopMan::checkUnfinishedPurchases();
    EXPECT_EQ(google.checks, 1);
    EXPECT_EQ(other.checks, 0);
    EXPECT_EQ(google.getProduct("coins_1"), &coins);
    EXPECT_EQ(google.getProduct("coins_2"), nullptr);
    // The last argument works as a percentage of the product's quantity: 220000 at 150 gives
    // 330000, and 100 leaves it as it is.
    EXPECT_EQ(google.calculateBoughtVirtualCurrency(nullptr, &coins, 150), 330000);
    EXPECT_EQ(google.calculateBoughtVirtualCurrency(nullptr, &coins, 100), 220000);
    // Takes the shop out of the active registry directly, though its products and the player's
    // level would still allow it.
    kzq::ShopMan::activateShopMan(&google, false);
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), nullptr);
    kzq::ShopMan::_supportedShopMans.clear();
}

// Relies on the singleton's starting state, enabled but not configured, and leaves it enabled
// again.
TEST(PlatformFrontEndTest, AdsSwitchOnlyOnAChange) {
    kzq::AdLogicMan* ads = kzq::AdLogicMan::getInstance();
    EXPECT_TRUE(ads->isEnabled());
    EXPECT_FALSE(ads->isConfigured());
    ads->enableAd(true, true);  // unchanged
    EXPECT_TRUE(ads->isEnabled());
    ads->enableAd(false, true);
    EXPECT_FALSE(ads->isEnabled());
    ads->showAd(1);  // disabled: nothing
    ads->onAppEnterForeground();
    ads->enableAd(true, true);
    EXPECT_TRUE(ads->isEnabled());
    // Neither the ad asked for while disabled nor the return to the foreground is counted, not
    // even after ads are switched on again.
    EXPECT_EQ(ads->getShownCount(), 0);
}

// Restoring means switching all four flags on, not going back to the earlier values: they were set
// to false just before, and missionBegin still leaves them true. The flags are static, so they
// stay on after the test.
TEST(PlatformFrontEndTest, DedicatedReportsRestoreTheRouting) {
    kzq::TrackHelper::setEventUseFlags(false);
    EXPECT_FALSE(kzq::TrackHelper::_eventUseFlurry);
    kzq::TrackHelper::missionBegin("m");
    EXPECT_TRUE(kzq::TrackHelper::_eventUseFlurry);
    EXPECT_TRUE(kzq::TrackHelper::_eventUseTalkingData);
    EXPECT_TRUE(kzq::TrackHelper::_eventUseFacebook);
    EXPECT_TRUE(kzq::TrackHelper::_eventUseAppsFlyer);
}

}  // namespace
