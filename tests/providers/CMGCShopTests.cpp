// The China Mobile billing shop: the SDK set up as soon as the manager is
// registered, a package's billing point charged, the charge verified under an
// empty order id and credited once; first with the server played by the
// test, then end to end against the reference game server and the Java
// stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/platform/CMGCPurchaseHelper.h"
#include "kzq/platform/CMGCShopConfig.h"
#include "kzq/platform/CMGCShopMan.h"
#include "kzq/platform/CMGCVerifyPurchaseReq.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::CMGCShopMan;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using testsupport::RefReplies;

constexpr int kCMGC = 8;
const std::string kSmall = "kzq.quorvane.ref.cmgc.small";

class CMGCShopTest : public ProviderTest {
protected:
    void TearDown() override {
        shop->reset();
        ProviderTest::TearDown();
    }

public:
    // The server played by the test: verify requests are kept.
    void openByHand() {
        setAnswer("cmgc.answer", "never");
        open(shop, referenceShop<kzq::CMGCShopConfig>(kCMGC), [this](const kzq::ShopServerReq& request) {
            requests.push_back(dynamic_cast<const kzq::CMGCVerifyPurchaseReq&>(request));
        });
    }
    static void billed(int result) { kzq::CMGCPurchaseHelper::getInstance()->onBillingResult(result, "text"); }
    void buy() { shop->buyProduct(shop->getProduct(kSmall)); }
    void verdict(bool ok) {
        kzq::ShopVerifyPurchaseRes result;
        result.purchasePlatform = kCMGC;
        result.productId = kSmall;
        shop->onVerifyPurchase(ok, &result);
    }

    CMGCShopMan* shop = CMGCShopMan::getInstance();
    std::vector<kzq::CMGCVerifyPurchaseReq> requests;
};

TEST_F(CMGCShopTest, RegisteringTheManagerSetsTheSDKUpBeforeAnyConfiguration) {
    setAnswer("cmgc.answer", "never");
    kzq::ShopMan::_supportedShopMans[kCMGC] = shop;
    shop->init();
    EXPECT_THAT(recordedCalls(), ElementsAre(RecordedCall{"CMGCBilling.init", {}}));
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(kCMGC), nullptr);  // nothing to sell yet
}

TEST_F(CMGCShopTest, AChargeIsVerifiedUnderAnEmptyOrderIdAndCreditedOnce) {
    openByHand();
    ASSERT_EQ(kzq::ShopMan::getActiveShopMan(kCMGC), shop);
    buy();
    EXPECT_THAT(recordedCalls("CMGCBilling.doBilling"),
                ElementsAre(RecordedCall{"CMGCBilling.doBilling", {"true", "false", "001"}}));
    billed(0);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].productId, kSmall);
    verdict(true);
    engine::testing::LogCapture log;
    verdict(true);  // the same verdict again
    EXPECT_THAT(journal, ElementsAre("start", "paid " + kSmall + " ", "verified " + kSmall + "  250000"));
    EXPECT_EQ(log.count("error:"), 1u);
}

TEST_F(CMGCShopTest, FailedStrayAndRefusedResultsCreditNothing) {
    const std::vector<BadAnswer<CMGCShopTest>> cases = {
        {"a failed charge",
         [](CMGCShopTest& t) {
             t.buy();
             billed(2);
         },
         1, 0},
        // A result before any charge is a failure too.
        {"a result with no charge started", [](CMGCShopTest&) { billed(0); }, 1, 1},
        {"a late second result",
         [](CMGCShopTest& t) {
             t.buy();
             billed(0);
             billed(0);
         },
         1, 1},
        {"a refused verdict, twice",
         [](CMGCShopTest& t) {
             t.buy();
             billed(0);
             t.verdict(false);
             t.verdict(false);
         },
         1, 1},
        {"a verdict on no open charge", [](CMGCShopTest& t) { t.verdict(true); }, 0, 1},
    };
    expectNoCredit(cases, [this] {
        shop->reset();
        requests.clear();
        openByHand();
    });
}

// --- against the reference game server and the Java stand-in ---

TEST_F(CMGCShopTest, EndToEndAChargeIsCreditedOnceAndARefusalFailsOnce) {
    open(shop, referenceShop<kzq::CMGCShopConfig>(kCMGC));
    buy();
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 1; }));
    EXPECT_EQ(credited, 250000);
    EXPECT_EQ(server.count("logic", RefReplies::providerVerifyType(kCMGC)), 1u);

    server.setProviderReplies(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::providerVerdict(request, 3)}; });
    buy();
    ASSERT_TRUE(pumpUntil([this] { return count("failed") == 1; }));
    setAnswer("cmgc.result", "5");  // the SDK refuses the charge: nothing is sent
    buy();
    ASSERT_TRUE(pumpUntil([this] { return count("failed") == 2; }));
    EXPECT_EQ(server.count("logic", RefReplies::providerVerifyType(kCMGC)), 2u);
    EXPECT_EQ(credited, 250000);
}

}  // namespace
}  // namespace providertest
