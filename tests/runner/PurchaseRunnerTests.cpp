// The runner's purchases: a purchase nobody answers is reported when the wait
// runs out, not passed over in silence.
#include <gtest/gtest.h>

#include <string>

#include "PurchaseRunner.h"
#include "engine/platform/ApplicationHost.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/PurchasePlatform.h"
#include "logic/LogicMan.h"
#include "runner/Printed.h"
#include "support/GameFixture.h"

namespace {

using runnertest::Printed;

// Without a Java side the store never answers the purchase flow.
TEST(PurchaseRunnerTest, APurchaseTheStoreNeverAnswersIsReportedWhenTheWaitRunsOut) {
    testsupport::resetGameCore();
    kzq::GooglePlayShopMan* shop = kzq::GooglePlayShopMan::getInstance();
    kzq::ShopMan::_supportedShopMans[kzq::PurchasePlatform::kGooglePlay] = shop;
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    kzq::ShopMan::activateShopMan(shop, true);
    // The server would hear of the purchase only once the store has paid it.
    ASSERT_TRUE(kzq::ShopMan::setShopReqToServerCallbacks(
        {{kzq::PurchasePlatform::kGooglePlay, [](const kzq::ShopServerReq&) {}}}));
    ASSERT_FALSE(shop->getProducts().empty());
    const std::string product = shop->getProducts().front()->productId;

    engine::ApplicationHost host;
    Printed printed;
    {
        PurchaseRunner purchases(host, printed.file());
        ASSERT_TRUE(purchases.buy(product)) << printed.text();
        ASSERT_TRUE(purchases.hasWork());
        purchases.settle(0.2);
    }
    EXPECT_NE(printed.text().find("purchase: no answer from the store or the server within 0.2 s"), std::string::npos)
        << printed.text();

    kzq::ShopMan::setShopReqToServerCallbacks({{kzq::PurchasePlatform::kGooglePlay, nullptr}});
    kzq::ShopMan::activateShopMan(shop, false);
    kzq::ShopMan::_supportedShopMans.erase(kzq::PurchasePlatform::kGooglePlay);
    shop->reset();
}

}  // namespace
