// The MyCard shop: MyCard set up from the server's configuration (its company
// security key never logged), the payment under a transaction id no seed can
// repeat, the verify request when the payment screen ends and the verdict,
// first with the server played by the test, then end to end against the
// reference game server and the Java stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/Random.h"
#include "kzq/platform/MyCardPurchaseHelper.h"
#include "kzq/platform/MyCardShopConfig.h"
#include "kzq/platform/MyCardShopMan.h"
#include "kzq/platform/MyCardVerifyPurchaseReq.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::MyCardShopMan;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using testsupport::RefReplies;

constexpr int kMyCard = 5;
const std::string kSmall = "kzq.quorvane.ref.mycard.small";

// Sets just the platform and the product; the other fields keep their defaults. The transaction is
// not named, so the shop has to match the verdict to its own open one.
kzq::ShopVerifyPurchaseRes verdictOn(const std::string& productId) {
    kzq::ShopVerifyPurchaseRes verdict;
    verdict.purchasePlatform = kMyCard;
    verdict.productId = productId;
    return verdict;
}

// Both conditions are needed: the exact length, and no character outside the shop's alphabet.
bool isTransactionId(const std::string& id) {
    return id.size() == MyCardShopMan::kTransactionIdLength &&
           id.find_first_not_of(MyCardShopMan::kTransactionIdAlphabet) == std::string::npos;
}

// The helpers are public because the case lambdas reach them through a MyCardShopTest reference.
// C++ does not allow protected access that way from the class TEST_F derives.
class MyCardShopTest : public ProviderTest {
protected:
    void TearDown() override {
        shop->reset();
        ProviderTest::TearDown();
    }

public:
    // The server played by the test: verify requests are kept.
    void openByHand(const kzq::MyCardShopConfig& config) {
        setAnswer("mycard.answer", "never");
        // Passing a sender replaces the default one that goes to the game server. A request is
        // kept as a copy, and one of another type makes the reference cast throw std::bad_cast.
        open(shop, config, [this](const kzq::ShopServerReq& request) {
            requests.push_back(dynamic_cast<const kzq::MyCardVerifyPurchaseReq&>(request));
        });
    }
    void openByHand() { openByHand(referenceShop<kzq::MyCardShopConfig>(kMyCard)); }
    static void screenEnded() { kzq::MyCardPurchaseHelper::getInstance()->onFinishPay(); }
    // Buys the small package; its transaction id.
    std::string buy() {
        shop->buyProduct(shop->getProduct(kSmall));
        // Read after buyProduct(), because each purchase makes a new id.
        return shop->getTransactionId();
    }
    // Calls the shop directly, as if the server had answered about the small package. The result
    // lives on this stack frame, so it is gone once the call returns.
    void verdict(bool ok) {
        const kzq::ShopVerifyPurchaseRes result = verdictOn(kSmall);
        shop->onVerifyPurchase(ok, &result);
    }

    MyCardShopMan* shop = MyCardShopMan::getInstance();
    std::vector<kzq::MyCardVerifyPurchaseReq> requests;
};

// A missing game id or key must keep MyCardPay.init from being called at all, while the shop still
// takes its products.
TEST_F(MyCardShopTest, MyCardIsSetUpOnlyWithBothCredentialsAndItsKeyIsNeverLogged) {
    struct Case {
        const char* gameId;
        const char* key;
        bool setUp;
    };
    const Case cases[] = {{"game-1", "key-0123456789", true}, {"", "key-0123456789", false}, {"game-1", "", false}};
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId + std::string("/") + c.key);
        // Recorded calls add up over the cases, so each one is compared with the count before it.
        // If the first case leaves n calls, the second and third must still see n.
        const size_t calls = recordedCalls("MyCardPay.init").size();
        // The shop is one shared instance; without the reset, a later case would start from the
        // credentials of the one before.
        shop->reset();
        kzq::MyCardShopConfig config = referenceShop<kzq::MyCardShopConfig>(kMyCard);
        config.gameId = c.gameId;
        config.companySecurityKey = c.key;
        openByHand(config);
        EXPECT_EQ(shop->getItems().size(), 1u);  // the products are taken either way
        const std::vector<RecordedCall> inits = recordedCalls("MyCardPay.init");
        ASSERT_EQ(inits.size(), calls + (c.setUp ? 1 : 0));
        if (c.setUp) {
            // The recorder masks the key but gives its length: "key-0123456789" is 4 + 10 = 14
            // characters.
            EXPECT_EQ(inits.back(), (RecordedCall{"MyCardPay.init", {"game-1", "<secret of 14 characters>", "true"}}));
        }
        // The capture spans all cases, so this also covers the one where a key is present but the
        // empty game id prevents the setup.
        EXPECT_FALSE(log.contains("key-0123456789"));
    }
}

// Follows one id through the pay call, the verify request and the journal, then repeats the last
// two events to show that a closed transaction stays closed.
TEST_F(MyCardShopTest, AFinishedPaymentScreenIsVerifiedUnderItsTransactionAndCreditedOnce) {
    openByHand();
    ASSERT_EQ(kzq::ShopMan::getActiveShopMan(kMyCard), shop);
    const std::string transaction = buy();
    EXPECT_TRUE(isTransactionId(transaction)) << transaction;
    EXPECT_THAT(recordedCalls("MyCardPay.pay"),
                ElementsAre(RecordedCall{"MyCardPay.pay", {"2,500 coins", "NT$150", transaction, "1"}}));
    screenEnded();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].cpTxId, transaction);
    EXPECT_EQ(requests[0].productId, kSmall);
    verdict(true);
    // Started after the first verdict, so the two error lines counted below belong to the two
    // repeats: one for the verdict, one for the screen's end.
    engine::testing::LogCapture log;
    verdict(true);  // the same verdict again
    screenEnded();  // and a late second end of the screen
    // Still three entries after the repeats. The closing 250000 is the amount the fixture's
    // callback calculated for this product.
    EXPECT_THAT(journal, ElementsAre("start", "paid " + kSmall + " " + transaction,
                                     "verified " + kSmall + " " + transaction + " 250000"));
    EXPECT_EQ(log.count("error:"), 2u);
    EXPECT_THAT(requests, SizeIs(1));
}

// Checks independence in two ways: a purchase leaves the shared source's word counter unchanged,
// and two purchases after the same seed get different ids. Ids drawn from kzq::Random would be
// equal there.
TEST_F(MyCardShopTest, TransactionIdsComeFromTheSystemNotFromTheSharedSeededSource) {
    openByHand();
    kzq::Random::seed(7);
    const uint64_t drawn = kzq::Random::wordsDrawn();
    const std::string first = buy();
    EXPECT_EQ(kzq::Random::wordsDrawn(), drawn);
    kzq::Random::seed(7);  // the same seed again gives another id
    const std::string second = buy();
    EXPECT_TRUE(isTransactionId(first));
    EXPECT_TRUE(isTransactionId(second));
    EXPECT_NE(first, second);
}

// The two numbers closing each case are the expected failure callbacks and error lines. A refusal
// given twice yields 1 and 1: the first verdict fails the purchase, the second finds nothing open
// and is only logged.
TEST_F(MyCardShopTest, StrayRepeatedAndRefusedAnswersCreditNothingAndSaySo) {
    const std::vector<BadAnswer<MyCardShopTest>> cases = {
        {"a screen's end with no purchase started", [](MyCardShopTest&) { screenEnded(); }, 0, 1},
        {"a verdict on no open transaction",
         [](MyCardShopTest& t) {
             t.verdict(true);
             t.verdict(false);
         },
         0, 2},
        {"a refused verdict, twice",
         [](MyCardShopTest& t) {
             t.buy();
             screenEnded();
             t.verdict(false);
             t.verdict(false);
         },
         1, 1},
        {"a verdict that names another product",
         [](MyCardShopTest& t) {
             t.buy();
             screenEnded();
             // The verdict is positive but names the large package while the small one is open. It
             // must neither credit nor fail the purchase, hence 0 failures and 1 error line.
             const kzq::ShopVerifyPurchaseRes other = verdictOn("kzq.quorvane.ref.mycard.large");
             t.shop->onVerifyPurchase(true, &other);
         },
         0, 1},
    };
    // Brings back a shop with no open transaction and no kept requests, so what one case leaves
    // open cannot serve another.
    expectNoCredit(cases, [this] {
        shop->reset();
        requests.clear();
        openByHand();
    });
}

// --- against the reference game server and the Java stand-in ---

TEST_F(MyCardShopTest, EndToEndAPaymentIsCreditedOnceARepeatedVerdictIsIgnoredARefusalFailsOnce) {
    struct Case {
        const char* what;
        // Returns a list, so one request can be answered more than once.
        std::function<std::vector<Json::Value>(MyCardShopTest&, const Json::Value&)> answer;
        int64_t credited;
        size_t failures;
    };
    const Case cases[] = {
        {"verified",
         [](MyCardShopTest& t, const Json::Value& request) {
             return std::vector<Json::Value>{t.server.providerAnswer(request)};
         },
         250000, 0},
        {"verified twice",
         [](MyCardShopTest& t, const Json::Value& request) {
             const Json::Value answer = t.server.providerAnswer(request);
             return std::vector<Json::Value>{answer, answer};
         },
         250000, 0},
        {"refused",
         [](MyCardShopTest&, const Json::Value& request) {
             return std::vector<Json::Value>{RefReplies::providerVerdict(request, 3)};
         },
         0, 1},
    };
    const kzq::MyCardShopConfig config = referenceShop<kzq::MyCardShopConfig>(kMyCard);
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script runs on the server's threads: it holds copies, never this loop's case.
        const auto answer = c.answer;
        // The copied function gets the fixture through this, which outlives the loop's cases.
        server.setProviderReplies([this, answer](const Json::Value& request) { return answer(*this, request); });
        // The credited total is cleared here as well, since each case is compared with its own
        // amount.
        shop->reset();
        journal.clear();
        credited = 0;
        open(shop, config);
        shop->buyProduct(shop->getProduct(kSmall));
        // Waits for the first outcome of either kind; the next wait lets a repeated verdict arrive
        // before anything is compared.
        ASSERT_TRUE(pumpUntil([this] { return count("verified") + count("failed") == 1; }));
        // A second verdict, when one comes, has been handled before the next case.
        ASSERT_TRUE(pumpUntil([this] { return shop->getOpenVerifications() == 0; }));
        // In the "verified twice" case, crediting both answers would give 500000 instead of
        // 250000.
        EXPECT_EQ(credited, c.credited);
        EXPECT_EQ(count("failed"), c.failures);
    }
    // Three cases, three verify requests: neither a doubled answer nor a refusal makes the shop
    // ask again.
    EXPECT_EQ(server.count("logic", RefReplies::providerVerifyType(kMyCard)), std::size(cases));
    // The reference server checked every transaction id's form: each was a fresh one.
    for (const auto& request : server.requests()) EXPECT_TRUE(isTransactionId(request.message["cpTxId"].asString()));
    EXPECT_FALSE(log.contains(config.companySecurityKey));
    // The key must not turn up as an argument of any recorded bridge call either, whichever method
    // was called.
    for (const RecordedCall& call : recordedCalls()) {
        for (const std::string& arg : call.args) EXPECT_NE(arg, config.companySecurityKey) << call.name;
    }
}

}  // namespace
}  // namespace providertest
