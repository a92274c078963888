/*
 * Runs a shop against a local game server and writes down what it reports. SetUp() points the
 * message layer at that server, clears the static state all shops share and installs callbacks
 * that fill journal and credited. A test then calls open() to register and configure a shop, buys
 * something, lets pumpUntil() or advance() handle pending work, and reads the outcome with
 * count(). TearDown() has to stop the HTTP workers before it removes the callbacks.
 */
#include "ProviderFixture.h"

#include <utility>

#include "ProviderWire.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/Thread.h"
#include "kzq/net/HttpMan.h"
#include "kzq/platform/ShopProduct.h"
#include "logic/MsgMan.h"
#include "support/HandOver.h"

namespace providertest {
namespace {

constexpr int kPercent = 100;

}  // namespace

void ProviderTest::SetUp() {
    BridgeTest::SetUp();
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs without a
    // server.
    ASSERT_TRUE(server.ok()) << server.problem();
    kzq::Thread::recordMainThreadId();
    ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
    tester.runScene(engine::Scene::create());
    MsgMan* msg = MsgMan::getInstance();
    msg->init(server.gatewayUrl());
    msg->setLogicServerUrl(server.logicServer() + "/quorvane_providers/api.php");

    // These members are static and would otherwise carry shops, level and discount over from an
    // earlier test.
    kzq::ShopMan::_supportedShopMans.clear();
    kzq::ShopMan::_activeShopMans.clear();
    kzq::ShopMan::_playerLevel = 0;
    kzq::ShopMan::_discountPercent = 100;
    kzq::ShopMan::_buyProductStartCallback = [this] { journal.push_back("start"); };
    kzq::ShopMan::_postBuyProductSuccessCallback = [this](kzq::ShopMan*, const kzq::ShopProduct* product, unsigned int,
                                                          const std::string& orderId) {
        journal.push_back("paid " + product->productId + " " + orderId);
    };
    kzq::ShopMan::_verifyPurchaseSuccessCallback = [this](kzq::ShopMan* shop, const kzq::ShopVerifyPurchaseRes* result,
                                                          const kzq::ShopProduct* product, unsigned int,
                                                          const std::string& orderId) {
        // Adds up over verdicts, so a purchase credited twice shows in the total as well as in the
        // journal.
        const int64_t coins = shop->calculateBoughtVirtualCurrency(result, product, kPercent);
        credited += coins;
        journal.push_back("verified " + product->productId + " " + orderId + " " + std::to_string(coins));
    };
    kzq::ShopMan::_buyProductFailedCallback = [this] { journal.push_back("failed"); };
}

void ProviderTest::TearDown() {
    // The callbacks capture this fixture, so they are set to null before it is destroyed.
    testsupport::stopHttpWorkers();
    kzq::ShopMan::_supportedShopMans.clear();
    kzq::ShopMan::_activeShopMans.clear();
    kzq::ShopMan::_buyProductStartCallback = nullptr;
    kzq::ShopMan::_postBuyProductSuccessCallback = nullptr;
    kzq::ShopMan::_verifyPurchaseSuccessCallback = nullptr;
    kzq::ShopMan::_buyProductFailedCallback = nullptr;
}

void ProviderTest::open(kzq::ShopMan* shop, const kzq::ShopConfig& config) {
    const int platform = shop->getPurchasePlatform();
    // The platform is captured by value, because the sender is called after this function has
    // returned.
    open(shop, config, [platform](const kzq::ShopServerReq& request) { sendToServer(platform, request); });
}

void ProviderTest::open(kzq::ShopMan* shop, const kzq::ShopConfig& config,
                        std::function<void(const kzq::ShopServerReq&)> sender) {
    const int platform = shop->getPurchasePlatform();
    kzq::ShopMan::_supportedShopMans[platform] = shop;
    shop->init();
    // Senders collect over calls, and the whole map is handed over each time, so a shop opened
    // earlier keeps its sender.
    senders_[platform] = std::move(sender);
    // A failure here returns from open() alone: the shop stays without its config, and the calling
    // test goes on.
    ASSERT_TRUE(kzq::ShopMan::setShopReqToServerCallbacks(senders_));
    shop->setShopConfig(&config);
    shop->checkActivate();
}

bool ProviderTest::pumpUntil(const std::function<bool()>& done) { return testsupport::drainUntil(done); }

void ProviderTest::advance(double seconds) { testsupport::advanceDraining(tester, seconds); }

size_t ProviderTest::count(const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& line : journal) {
        // Compares beginnings, so "verified" matches whatever product, order id and amount follow.
        // A line shorter than the prefix does not match.
        if (line.compare(0, prefix.size(), prefix) == 0) ++n;
    }
    return n;
}

}  // namespace providertest
