// Malformed verdicts from the game server, for every provider, end to end: a
// verdict that names no open payment, or that cannot be read at all, credits
// nothing, shows the player nothing, and leaves an "error:" line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/platform/BSharkShopConfig.h"
#include "kzq/platform/BSharkShopMan.h"
#include "kzq/platform/CMGCShopConfig.h"
#include "kzq/platform/CMGCShopMan.h"
#include "kzq/platform/FortumoShopConfig.h"
#include "kzq/platform/FortumoShopMan.h"
#include "kzq/platform/MOLPointsCardShopConfig.h"
#include "kzq/platform/MOLPointsCardShopMan.h"
#include "kzq/platform/MyCardShopConfig.h"
#include "kzq/platform/MyCardShopMan.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using testsupport::RefReplies;

// Resets shops by hand because they are shared instances behind getInstance(): whatever one test
// leaves open would still be there for the next one.
class MalformedReplyTest : public ProviderTest {
protected:
    // The resets come before ProviderTest::TearDown(), so they run while the fixture's callbacks
    // are still installed; the base class then sets those to null.
    void TearDown() override {
        kzq::MOLPointsCardShopMan::getInstance()->reset();
        kzq::MyCardShopMan::getInstance()->reset();
        kzq::FortumoShopMan::getInstance()->reset();
        kzq::BSharkShopMan::getInstance()->reset();
        kzq::CMGCShopMan::getInstance()->reset();
        ProviderTest::TearDown();
    }
};

TEST_F(MalformedReplyTest, AVerdictThatNamesNoOpenPaymentOrCannotBeReadCreditsNothing) {
    struct Case {
        const char* what;
        kzq::ShopMan* shop;
        // Each provider has its own config type, so the call to open() is wrapped in a function
        // and the loop can treat all shops as plain ShopMan pointers.
        std::function<void(ProviderTest&, kzq::ShopMan*)> open;
        const char* productId;
        // Spoils the desk's positive verdict.
        std::function<void(Json::Value&)> spoil;
    };
    // Each case damages one field and leaves the rest of a positive verdict as it was, so a credit
    // could only be withheld because of that field. The last case reaches into a nested object:
    // productId stays an object, but its id becomes the number 1.
    const Case cases[] = {
        {"MOL: no payment id", kzq::MOLPointsCardShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::MOLPointsCardShopConfig>(4)); },
         "kzq.quorvane.ref.molcard.small", [](Json::Value& verdict) { verdict.removeMember("paymentId"); }},
        {"MOL: an amount that is no number", kzq::MOLPointsCardShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::MOLPointsCardShopConfig>(4)); },
         "kzq.quorvane.ref.molcard.small", [](Json::Value& verdict) { verdict["amount"] = "lots"; }},
        {"MyCard: another product", kzq::MyCardShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::MyCardShopConfig>(5)); },
         "kzq.quorvane.ref.mycard.small", [](Json::Value& verdict) { verdict["productId"] = "kzq.other"; }},
        {"Fortumo: a message id that is no number", kzq::FortumoShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::FortumoShopConfig>(6)); },
         "kzq.quorvane.ref.fortumo.small", [](Json::Value& verdict) { verdict["messageId"] = "x"; }},
        {"BShark: order ids that are no list", kzq::BSharkShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::BSharkShopConfig>(7)); },
         "kzq.quorvane.ref.bshark.single", [](Json::Value& verdict) { verdict["orderIds"] = "BS-1"; }},
        {"China Mobile: a product id that is no text", kzq::CMGCShopMan::getInstance(),
         [](ProviderTest& t, kzq::ShopMan* shop) { t.open(shop, referenceShop<kzq::CMGCShopConfig>(8)); },
         "kzq.quorvane.ref.cmgc.small", [](Json::Value& verdict) { verdict["productId"]["id"] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the journal is emptied between cases. The credited total runs on, so the single
        // check after the loop covers every case.
        journal.clear();
        // The script runs on the server's threads: it holds copies, never this loop's case.
        const auto spoil = c.spoil;
        // Replaces the previous case's script. Only provider verify requests are spoilt; the
        // answer to any other request type is passed on as the server made it.
        server.setProviderReplies([this, spoil](const Json::Value& request) {
            Json::Value answer = server.providerAnswer(request);
            if (RefReplies::isProviderVerifyType(request["type"].asInt())) spoil(answer);
            return std::vector<Json::Value>{answer};
        });
        c.open(*this, c.shop);
        // Capturing starts after open(), so an error line written while the shop was being set up
        // cannot end the wait below early.
        engine::testing::LogCapture log;
        // Taken before the purchase. A higher count afterwards shows that the error line followed
        // a request that reached the server, and not a purchase that stopped before sending
        // anything.
        const size_t verifies = server.requests().size();
        c.shop->buyProduct(c.shop->getProduct(c.productId));
        // A timeout ends the whole test here, since the absence of journal lines would prove
        // nothing before the verdict has been handled.
        ASSERT_TRUE(pumpUntil([&] { return log.count("error:") > 0; }));
        EXPECT_GT(server.requests().size(), verifies);
        EXPECT_EQ(count("verified"), 0u);
        // The failure callback must stay silent too: an unreadable verdict is not a refusal. Lines
        // such as "start" and "paid" may still be in the journal.
        EXPECT_EQ(count("failed"), 0u);
    }
    EXPECT_EQ(credited, 0);
}

}  // namespace
}  // namespace providertest
