// The BShark SMS shop: a package paid by a series of SMS payments, their order
// ids verified together; the payments of a series that fails verified all the
// same; a refused verification sent again after a growing delay within the
// resend window, the player told once; first with the server played by the
// test, then end to end against the reference game server and the Java
// stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/platform/BSharkPurchaseHelper.h"
#include "kzq/platform/BSharkShopConfig.h"
#include "kzq/platform/BSharkShopMan.h"
#include "kzq/platform/BSharkVerifyPurchaseReq.h"
#include "kzq/platform/BSharkVerifyPurchaseRes.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::BSharkShopMan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::RefReplies;

// The platform number picks the reference configuration to load, the mark put on verdicts made by
// hand, and the request type counted at the reference server.
constexpr int kBShark = 7;
const std::string kTriple = "kzq.quorvane.ref.bshark.triple";  // three payments, 600000
const std::string kSingle = "kzq.quorvane.ref.bshark.single";  // one payment, 200000
// The tests set the shop's clock to this fixed moment when a series is paid and move it by plain
// additions, so results don't depend on the day the tests run.
constexpr int64_t kSeriesEnd = 1425297600;

// Products differ here in id and payment count alone, so a difference in behaviour between two of
// them comes from requestTimes.
kzq::BSharkProduct package(const std::string& id, int32_t requestTimes) {
    kzq::BSharkProduct product;
    product.productId = id;
    product.quantity = 300000;
    product.price = "THB 30";
    product.requestPrice = "30";
    product.requestTimes = requestTimes;
    return product;
}

class BSharkShopTest : public ProviderTest {
protected:
    // The shop comes from getInstance() and outlives the test, so an open series or verification
    // would leak into the next test without this reset. It runs before the base fixture is torn
    // down.
    void TearDown() override {
        shop->reset();
        ProviderTest::TearDown();
    }

public:
    // The server played by the test: verify requests are kept; the wall clock is the test's.
    void openByHand(const kzq::BSharkShopConfig& config) {
        setAnswer("bspay.answer", "never");
        open(shop, config, [this](const kzq::ShopServerReq& request) {
            // A cast to a reference throws std::bad_cast on a mismatch, so a request of another
            // type can't slip by unnoticed.
            requests.push_back(dynamic_cast<const kzq::BSharkVerifyPurchaseReq&>(request));
        });
        // The lambda reads the member at each call. A test moves time by assigning clock, with no
        // need to set the clock function again.
        shop->setClock([this] { return clock; });
    }
    void openByHand() { openByHand(referenceShop<kzq::BSharkShopConfig>(kBShark)); }
    // Results enter through the purchase helper, not through the shop, and need no fixture object,
    // so a table's lambdas can call this directly.
    static void paid(const std::string& result, const std::string& orderId) {
        kzq::BSharkPurchaseHelper::getInstance()->onFinishPay(result, orderId, "sms");
    }
    void buy(const std::string& productId) { shop->buyProduct(shop->getProduct(productId)); }
    // Pays a series of the triple package with these results; order ids "O1", "O2", ...
    void series(const std::vector<std::string>& results) {
        // The purchase has to be started first, since a result without a series is an error.
        // Failed results use up a number too: "00", "00", "01" are reported as O1, O2 and O3, of
        // which O1 and O2 are paid.
        buy(kTriple);
        int n = 0;
        for (const std::string& result : results) paid(result, "O" + std::to_string(++n));
    }
    // The server's verdict on the last request.
    void verdict(bool ok) {
        // Needs at least one kept request. The shop matches a verdict by the order ids echoed
        // here, so a test can change the kept request first to produce a verdict that doesn't
        // match.
        kzq::BSharkVerifyPurchaseRes result;
        result.purchasePlatform = kBShark;
        result.productId = requests.back().productId;
        result.orderIds = requests.back().orderIds;
        shop->onVerifyPurchase(ok, &result);
    }

    BSharkShopMan* shop = BSharkShopMan::getInstance();
    std::vector<kzq::BSharkVerifyPurchaseReq> requests;
    int64_t clock = kSeriesEnd;
};

TEST_F(BSharkShopTest, ASeriesPaysItsRequestTimesAndIsVerifiedTogetherOnce) {
    openByHand();
    series({"00", "00"});
    EXPECT_THAT(requests, IsEmpty());  // two of three
    EXPECT_EQ(shop->getOrderIds(), (std::vector<std::string>{"O1", "O2"}));
    paid("00", "O3");
    // The third result completes the series and must not ask for a fourth SMS.
    EXPECT_THAT(recordedCalls("BSPay.pay"), SizeIs(3));
    for (const RecordedCall& call : recordedCalls("BSPay.pay")) EXPECT_EQ(call.args, std::vector<std::string>{"30"});
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].orderIds, (std::vector<std::string>{"O1", "O2", "O3"}));
    EXPECT_EQ(requests[0].productId, kTriple);
    verdict(true);
    // The capture begins after the first verdict, so the single error counted below belongs to the
    // repeated one.
    engine::testing::LogCapture log;
    verdict(true);  // the same verdict again
    EXPECT_THAT(journal,
                ElementsAre("start", "paid " + kTriple + " O1&O2&O3", "verified " + kTriple + " O1&O2&O3 600000"));
    EXPECT_EQ(log.count("error:"), 1u);
    EXPECT_FALSE(shop->isPaying());
}

TEST_F(BSharkShopTest, APackageOfZeroOrOnePaymentsIsVerifiedAfterTheFirst) {
    kzq::BSharkShopConfig config;
    // Counts below one must act like one payment: neither 0 nor -4 may leave a purchase without a
    // payment or waiting for more of them.
    config.products = {package("zero", 0), package("one", 1), package("minus", -4)};
    openByHand(config);
    for (const char* id : {"zero", "one", "minus"}) {
        SCOPED_TRACE(id);
        buy(id);
        paid("00", std::string("order-") + id);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().orderIds, std::vector<std::string>{std::string("order-") + id});
        // Each package is settled before the next is bought, so requests.back() is the request of
        // the package in hand.
        verdict(true);
    }
    // Each package pays its whole quantity after a single payment, 900000 together; a share worked
    // out from a count of 0 or -4 would not give this.
    EXPECT_EQ(credited, 3 * 300000);
    EXPECT_THAT(recordedCalls("BSPay.pay"), SizeIs(3));
}

TEST_F(BSharkShopTest, ThePaymentsOfASeriesThatFailsAreVerifiedAndPayTheirShare) {
    openByHand();
    series({"00", "00", "01"});
    // The failure is told at once and the journal has no "paid" entry, although a request for the
    // two paid ids goes out.
    EXPECT_THAT(journal, ElementsAre("start", "failed"));
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].orderIds, (std::vector<std::string>{"O1", "O2"}));
    verdict(false);  // refused: the player was told already
    EXPECT_EQ(count("failed"), 1u);
    // The extra tenth of a second takes the time just past the moment the resend is due.
    advance(BSharkShopMan::kFirstResendDelaySeconds + 0.1);
    ASSERT_THAT(requests, SizeIs(2));
    verdict(true);
    // Two of the package's three payments: two thirds of its 600000.
    EXPECT_THAT(journal, ElementsAre("start", "failed", "verified " + kTriple + " O1&O2 400000"));

    // A series that fails at its first payment has nothing to verify.
    journal.clear();
    series({"02"});
    EXPECT_THAT(journal, ElementsAre("start", "failed"));
    // Still the two requests from before: with no paid order id, no verification is opened.
    EXPECT_THAT(requests, SizeIs(2));
}

TEST_F(BSharkShopTest, ARefusedVerificationIsSentAgainAfterAGrowingCappedDelayAndThePlayerIsToldOnce) {
    openByHand();
    series({"00", "00", "00"});
    // The delays before each resend: 5 s, doubled, at most 60 s.
    const double delays[] = {5, 10, 20, 40, 60, 60};
    // Each round refuses the latest request and brackets its delay. In the first, nothing is sent
    // at 4.5 s and the resend is out by 5.1 s. After 40 s, doubling would give 80, so the cap of
    // 60 applies, and holds in the sixth round. The delays add up to 195 s, but the wall clock
    // stays at kSeriesEnd, so the resend window doesn't close.
    for (const double delay : delays) {
        SCOPED_TRACE(delay);
        const size_t sent = requests.size();
        verdict(false);
        advance(delay - 0.5);
        EXPECT_EQ(requests.size(), sent);  // not yet
        advance(0.6);
        ASSERT_EQ(requests.size(), sent + 1);
        // A resend carries the same ids in the same order, so it remains the same verification.
        EXPECT_EQ(requests.back().orderIds, (std::vector<std::string>{"O1", "O2", "O3"}));
    }
    EXPECT_EQ(count("failed"), 1u);
    verdict(true);
    // Twice the longest delay, enough for a leftover resend to show itself.
    advance(120);
    // The first request and six resends make seven.
    EXPECT_EQ(requests.size(), 1 + std::size(delays));  // verified: no more resends
    EXPECT_EQ(credited, 600000);
    EXPECT_EQ(shop->getOpenVerifications(), 0u);
}

TEST_F(BSharkShopTest, ARefusalSixHundredSecondsAfterTheSeriesIsNotSentAgain) {
    struct Case {
        int64_t after;
        bool resent;
    };
    // The window is open at 599 seconds and closed at exactly 600, so the limit itself already
    // counts as too late.
    const Case cases[] = {{0, true}, {599, true}, {600, false}, {601, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        shop->reset();
        requests.clear();
        journal.clear();
        // The clock goes back before the series is paid, because the window is counted from that
        // moment. Left at the last case's value, it would shorten the time that the next case
        // measures.
        clock = kSeriesEnd;
        openByHand();
        series({"00", "00", "00"});
        clock = kSeriesEnd + c.after;
        engine::testing::LogCapture log;
        verdict(false);
        // Waiting past the longest possible delay makes a missing resend mean that none was
        // planned, not that it is still to come.
        advance(BSharkShopMan::kMaxResendDelaySeconds + 1);
        EXPECT_EQ(requests.size(), c.resent ? 2u : 1u);
        // A resent verification stays open, as its second request has no verdict yet. Past the
        // window it is dropped, with an error in the log.
        EXPECT_EQ(shop->getOpenVerifications(), c.resent ? 1u : 0u);
        EXPECT_EQ(log.count("error:"), c.resent ? 0u : 1u);
        EXPECT_EQ(count("failed"), 1u);
    }
}

TEST_F(BSharkShopTest, StrayAndMalformedResultsCreditNothingAndSaySo) {
    // The two numbers that end a case are the failures told to the player and the error lines
    // logged.
    const std::vector<BadAnswer<BSharkShopTest>> cases = {
        {"a payment's end with no series started", [](BSharkShopTest&) { paid("00", "O1"); }, 0, 1},
        {"a paid SMS without its order id",
         [](BSharkShopTest& t) {
             t.buy(kSingle);
             paid("00", "");
         },
         1, 1},
        {"a verdict on no open verification",
         [](BSharkShopTest& t) {
             // Built by hand because verdict() echoes a kept request, and here none was sent.
             kzq::BSharkVerifyPurchaseRes verdict;
             verdict.productId = kTriple;
             verdict.orderIds = {"O1"};
             t.shop->onVerifyPurchase(true, &verdict);
             t.shop->onVerifyPurchase(false, &verdict);
         },
         0, 2},
        {"a verdict naming other order ids",
         [](BSharkShopTest& t) {
             t.series({"00", "00", "00"});
             // This shortens the test's copy, not the shop's own list: the verdict names O1 and O2
             // while O1, O2 and O3 are open, so it matches nothing.
             t.requests.back().orderIds.pop_back();
             t.verdict(true);
         },
         0, 1},
        {"a verdict that is no BShark verdict",
         [](BSharkShopTest& t) {
             t.buy(kSingle);
             paid("00", "O1");
             // The base type carries no order ids to match, so even a refusal may not close the
             // open verification or tell the player of a failure.
             const kzq::ShopVerifyPurchaseRes plain;
             t.shop->onVerifyPurchase(false, &plain);
         },
         0, 1},
    };
    expectNoCredit(cases, [this] {
        shop->reset();
        requests.clear();
        openByHand();
    });
}

// --- against the reference game server and the Java stand-in ---

class BSharkRoadTest : public BSharkShopTest {
public:
    size_t verifyRequests() { return server.count("logic", RefReplies::providerVerifyType(kBShark)); }
};

TEST_F(BSharkRoadTest, AWholeSeriesAndAFailedOneAreEachVerifiedOnceAndCredited) {
    const kzq::BSharkShopConfig config = referenceShop<kzq::BSharkShopConfig>(kBShark);
    // Captured before the shop is opened, so the search for the app key further down also covers
    // the configuration step.
    engine::testing::LogCapture log;
    open(shop, config);
    shop->buyProduct(shop->getProduct(kTriple));
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 1; }));
    EXPECT_EQ(credited, 600000);
    ASSERT_EQ(verifyRequests(), 1u);
    EXPECT_EQ(server.requests().back().message["orderIds"].size(), 3u);

    // The third SMS fails this time, leaving two paid ids, which earn 400000 of the 600000.
    setAnswer("bspay.results", "00,00,01");
    shop->buyProduct(shop->getProduct(kTriple));
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 2; }));
    EXPECT_EQ(credited, 600000 + 400000);
    EXPECT_EQ(count("failed"), 1u);
    EXPECT_EQ(verifyRequests(), 2u);
    // Three payments for each series, the failed one included.
    EXPECT_THAT(recordedCalls("BSPay.pay"), SizeIs(6));
    EXPECT_FALSE(log.contains(config.bsharkAppKey));
    for (const RecordedCall& call : recordedCalls()) {
        for (const std::string& arg : call.args) EXPECT_NE(arg, config.bsharkAppKey) << call.name;
    }
}

TEST_F(BSharkRoadTest, ARefusedVerificationSentAgainIsCreditedOnceWithOneFailureShown) {
    // Shared with the server's threads, which may outlive this body's stack.
    const auto verifies = std::make_shared<std::atomic<int>>(0);
    server.setProviderReplies([this, verifies](const Json::Value& request) {
        // The counter is raised as it is read, so just the first request sees 0 and is refused;
        // the resend gets the server's regular answer.
        if ((*verifies)++ == 0) return std::vector<Json::Value>{RefReplies::providerVerdict(request, 3)};
        return std::vector<Json::Value>{server.providerAnswer(request)};
    });
    open(shop, referenceShop<kzq::BSharkShopConfig>(kBShark));
    shop->buyProduct(shop->getProduct(kSingle));
    ASSERT_TRUE(pumpUntil([this] { return count("failed") == 1; }));
    EXPECT_EQ(verifyRequests(), 1u);
    advance(BSharkShopMan::kFirstResendDelaySeconds + 0.1);
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 1; }));
    EXPECT_EQ(verifyRequests(), 2u);
    EXPECT_EQ(credited, 200000);
    EXPECT_EQ(count("failed"), 1u);
}

}  // namespace
}  // namespace providertest
