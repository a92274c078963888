// The Fortumo shop: Fortumo set up from the server's configuration (its in-app
// secret never logged), the payment at the current bonus, its result sent for
// verification with all 64 bits of its message id, and the verdict's credit
// amount as the coins, clamped, a non-positive one a failure; first with the
// server played by the test, then end to end against the reference game
// server and the Java stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/platform/FortumoPurchaseHelper.h"
#include "kzq/platform/FortumoShopConfig.h"
#include "kzq/platform/FortumoShopMan.h"
#include "kzq/platform/FortumoVerifyPurchaseReq.h"
#include "kzq/platform/FortumoVerifyPurchaseRes.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::FortumoShopMan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::RefReplies;

constexpr int kFortumo = 6;
const std::string kSmall = "kzq.quorvane.ref.fortumo.small";
// Equal to 1099511627781, which needs more than 32 bits. Cut to 32 bits it would become 5, so a
// narrowed id can't pass for the whole one.
constexpr int64_t kBigMessageId = (int64_t{1} << 40) + 5;

class FortumoShopTest : public ProviderTest {
protected:
    // The shop is shared by the tests of the process, so its open payments and configuration are
    // dropped before the base fixture goes.
    void TearDown() override {
        shop->reset();
        ProviderTest::TearDown();
    }

public:
    // The server played by the test: verify requests are kept.
    void openByHand(const kzq::FortumoShopConfig& config) {
        setAnswer("fortumo.answer", "never");
        open(shop, config, [this](const kzq::ShopServerReq& request) {
            // Throws std::bad_cast if the shop sends another kind of request, which fails the test
            // at the point of sending.
            requests.push_back(dynamic_cast<const kzq::FortumoVerifyPurchaseReq&>(request));
        });
    }
    void openByHand() { openByHand(referenceShop<kzq::FortumoShopConfig>(kFortumo)); }
    // Status 0 reports a paid message; the tests use 3 for a failed one. The remaining fields are
    // fixed so that a test can look for them again in the verify request.
    static void paid(int32_t status, int64_t messageId, const std::string& creditAmount) {
        kzq::FortumoPurchaseHelper::getInstance()->onFinishPay(status, "FP-code", messageId, "extra", "EUR 1.99", "EUR",
                                                               creditAmount, "coins");
    }
    void buy() { shop->buyProduct(shop->getProduct(kSmall)); }
    // The server's verdict echoing the last request, with its credit amount.
    void verdict(bool ok, const std::string& creditAmount) {
        kzq::FortumoVerifyPurchaseRes result;
        result.purchasePlatform = kFortumo;
        result.productId = requests.back().productId;
        // Request and verdict share the FortumoPayment part, so this one assignment echoes the
        // whole payment, message id included. It copies the credit amount too, which is why the
        // verdict's own amount has to be set after it. A kept request is needed, or back() has
        // nothing to return.
        static_cast<kzq::FortumoPayment&>(result) = requests.back();
        result.creditAmount = creditAmount;
        shop->onVerifyPurchase(ok, &result);
    }

    FortumoShopMan* shop = FortumoShopMan::getInstance();
    std::vector<kzq::FortumoVerifyPurchaseReq> requests;
};

TEST_F(FortumoShopTest, FortumoIsSetUpOnlyWithBothCredentialsAndItsSecretIsNeverLogged) {
    struct Case {
        const char* serviceId;
        const char* secret;
        bool setUp;
    };
    const Case cases[] = {
        {"service-1", "inapp-secret-42", true}, {"", "inapp-secret-42", false}, {"service-1", "", false}};
    // One capture spans the three cases, so a secret logged while a later case replaces the
    // configuration is found as well.
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serviceId + std::string("/") + c.secret);
        // Recorded calls pile up over the cases, so each case is judged by how many it adds: one
        // with both credentials, none if either is empty.
        const size_t calls = recordedCalls("FortumoPay.init").size();
        shop->reset();
        kzq::FortumoShopConfig config = referenceShop<kzq::FortumoShopConfig>(kFortumo);
        config.serviceId = c.serviceId;
        config.inAppSecret = c.secret;
        openByHand(config);
        EXPECT_EQ(shop->getItems().size(), 1u);  // the products are taken either way
        const std::vector<RecordedCall> inits = recordedCalls("FortumoPay.init");
        ASSERT_EQ(inits.size(), calls + (c.setUp ? 1 : 0));
        if (c.setUp) {
            // The recorded call shows the secret by its length alone: "inapp-secret-42" has 15
            // characters.
            EXPECT_EQ(inits.back(),
                      (RecordedCall{"FortumoPay.init", {"service-1", "<secret of 15 characters>", "false"}}));
        }
        EXPECT_FALSE(log.contains("inapp-secret-42"));
    }
}

TEST_F(FortumoShopTest, ThePaymentCarriesTheBonusAsItsMultiplier) {
    openByHand();
    struct Case {
        int percent;
        const char* multiplier;
    };
    const Case cases[] = {{100, "1.0"}, {150, "1.5"}, {200, "2.0"}};
    for (const Case& c : cases) {
        // The percent is static and must be set before the purchase, since the multiplier is taken
        // from it when the payment is started: 150 becomes "1.5", and a whole number keeps its
        // decimal, as in "1.0".
        kzq::ShopMan::_discountPercent = c.percent;
        buy();
    }
    const std::vector<RecordedCall> calls = recordedCalls("FortumoPay.pay");
    // Fatal on a mismatch, because the loop below uses the index of a call to pick its case.
    ASSERT_THAT(calls, SizeIs(std::size(cases)));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].args,
                  (std::vector<std::string>{"0", "2,500 coins", kSmall, "EUR 1.99", "EUR", cases[i].multiplier, "0"}));
    }
}

TEST_F(FortumoShopTest, APaidResultIsVerifiedUnderItsWholeMessageIdAndCreditedOnce) {
    openByHand();
    buy();
    paid(0, kBigMessageId, "2500");
    ASSERT_THAT(requests, SizeIs(1));
    const kzq::FortumoVerifyPurchaseReq& sent = requests[0];
    EXPECT_EQ(sent.productId, kSmall);
    // Compared as a 64-bit number; the lower half alone would be 5.
    EXPECT_EQ(sent.messageId, kBigMessageId);
    EXPECT_EQ(sent.paymentCode, "FP-code");
    EXPECT_EQ(sent.price, "EUR 1.99");
    EXPECT_EQ(sent.currency, "EUR");
    EXPECT_EQ(sent.creditAmount, "2500");
    EXPECT_EQ(sent.creditName, "coins");
    // The journal names the payment by its message id in decimal, which serves as the order id.
    const std::string order = std::to_string(kBigMessageId);
    // 2500 credits are worth 250000 coins, as each credit counts for 100.
    verdict(true, "2500");
    // Started only now, so that the error counted below comes from the second verdict, which finds
    // no open payment.
    engine::testing::LogCapture log;
    verdict(true, "2500");  // the same verdict again
    EXPECT_THAT(journal,
                ElementsAre("start", "paid " + kSmall + " " + order, "verified " + kSmall + " " + order + " 250000"));
    EXPECT_EQ(log.count("error:"), 1u);
}

TEST_F(FortumoShopTest, TheCreditAmountIsClampedBeforeItIsScaled) {
    openByHand();
    struct Case {
        const char* amount;
        int64_t coins;
    };
    // The cap must come before the multiplication by 100. 92233720368547758 times 100 is
    // 9223372036854775800, which still fits in a signed 64-bit number, while one credit more would
    // overflow. Text longer than the type can hold is capped as well. Negative amounts, and text
    // that doesn't begin with a number, give 0; a leading space counts as such text.
    const Case cases[] = {
        {"250", 25000},
        {"250abc", 25000},  // leading digits
        {"92233720368547758", FortumoShopMan::kMaxCreditAmount * 100},
        {"92233720368547759", FortumoShopMan::kMaxCreditAmount * 100},
        {"99999999999999999999999", FortumoShopMan::kMaxCreditAmount * 100},
        {"0", 0},
        {"", 0},
        {"-5", 0},
        {"-99999999999999999999999", 0},
        {"abc", 0},
        {" 250", 0},
    };
    for (const Case& c : cases) {
        kzq::FortumoVerifyPurchaseRes verdict;
        verdict.creditAmount = c.amount;
        // The percent is 150, yet "250" gives 25000 and not 37500: the bonus already went into the
        // payment as its multiplier and may not be applied twice. The product isn't needed either,
        // hence the null pointer.
        EXPECT_EQ(shop->calculateBoughtVirtualCurrency(&verdict, nullptr, 150), c.coins) << c.amount;
    }
    // A verdict of the base type has no credit amount, so it is worth nothing.
    const kzq::ShopVerifyPurchaseRes plain;
    EXPECT_EQ(shop->calculateBoughtVirtualCurrency(&plain, nullptr, 100), 0);
}

TEST_F(FortumoShopTest, AVerdictWorthNoCoinsIsAFailureNotASuccessOfNothing) {
    for (const char* amount : {"0", "", "-5", "abc"}) {
        SCOPED_TRACE(amount);
        // Each amount starts from a shop with no open payment and an empty journal, so the exact
        // journal below describes this round alone.
        shop->reset();
        journal.clear();
        requests.clear();
        openByHand();
        buy();
        paid(0, 77, "2500");
        engine::testing::LogCapture log;
        // The server says yes, but the amount comes to 0 coins. The shop has to turn that into a
        // failure, so the player isn't shown a success that pays nothing.
        verdict(true, amount);
        EXPECT_THAT(journal, ElementsAre("start", "paid " + kSmall + " 77", "failed"));
        EXPECT_EQ(log.count("error:FortumoShopMan::onPostVerifyPurchase"), 1u);
        // The payment is closed even so; a repeat of this verdict would find nothing to credit.
        EXPECT_EQ(shop->getOpenVerifications(), 0u);
    }
    EXPECT_EQ(credited, 0);
}

TEST_F(FortumoShopTest, StrayFailedAndRefusedResultsCreditNothingAndSaySo) {
    // A case ends with the number of failures told to the player, then the number of errors
    // logged.
    const std::vector<BadAnswer<FortumoShopTest>> cases = {
        {"a result with no payment started", [](FortumoShopTest&) { paid(0, 5, "2500"); }, 0, 1},
        {"a failed payment, then a late second result",
         [](FortumoShopTest& t) {
             t.buy();
             // The failed payment is an ordinary outcome and logs no error. It ends the payment,
             // so the paid result after it is a stray and accounts for the one error.
             paid(3, 5, "");
             paid(0, 5, "2500");
         },
         1, 1},
        {"a refused verdict, twice",
         [](FortumoShopTest& t) {
             t.buy();
             paid(0, 6, "2500");
             t.verdict(false, "2500");
             // The first refusal closes the payment and tells the player. This one finds nothing
             // open, which is logged but not told.
             t.verdict(false, "2500");
         },
         1, 1},
        {"a verdict on another message",
         [](FortumoShopTest& t) {
             t.buy();
             paid(0, 7, "2500");
             // Changes the kept copy that verdict() echoes: the answer names message 8 while the
             // shop waits for 7. The payment stays open and no failure is shown.
             t.requests.back().messageId = 8;
             t.verdict(true, "2500");
         },
         0, 1},
        {"a verdict that is no Fortumo verdict",
         [](FortumoShopTest& t) {
             t.buy();
             paid(0, 9, "2500");
             // Without a message id the verdict can't be tied to the open payment, so it may not
             // fail it.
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

TEST_F(FortumoShopTest, EndToEndThePaymentsCreditAmountIsCreditedOnceAndABadOneFails) {
    struct Case {
        const char* what;
        int percent;
        const char* creditAmount;  // the Java side's answer ("": its credits times the multiplier)
        int64_t credited;
        size_t failures;
    };
    const Case cases[] = {
        {"no bonus", 100, "", 250000, 0},
        {"a 150 percent bonus", 150, "", 375000, 0},
        {"a credit amount of nothing", 100, "abc", 0, 1},  // last: the answer stays set
    };
    const kzq::FortumoShopConfig config = referenceShop<kzq::FortumoShopConfig>(kFortumo);
    // Opened ahead of the loop, so it covers each configuration step and payment for the search at
    // the end.
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop->reset();
        journal.clear();
        // The coins add up over purchases, so the sum goes back to zero for the case's own amount
        // to be compared.
        credited = 0;
        setAnswer("fortumo.credits." + kSmall, "2500");
        if (c.creditAmount[0] != '\0') setAnswer("fortumo.creditAmount", c.creditAmount);
        kzq::ShopMan::_discountPercent = c.percent;
        open(shop, config);
        shop->buyProduct(shop->getProduct(kSmall));
        // Waits for either outcome, so a wrong one shows up in the checks below instead of as a
        // timeout.
        ASSERT_TRUE(pumpUntil([this] { return count("verified") + count("failed") == 1; }));
        EXPECT_EQ(credited, c.credited);
        EXPECT_EQ(count("failed"), c.failures);
    }
    // Each payment was verified once, under its own 64-bit message id.
    const auto requests = server.requests();
    ASSERT_THAT(requests, SizeIs(std::size(cases)));
    // An id above 2 to the power of 32 can't have passed through a 32-bit number on its way from
    // the Java side to the server.
    for (const auto& request : requests) EXPECT_GT(request.message["messageId"].asInt64(), int64_t{1} << 32);
    EXPECT_FALSE(log.contains(config.inAppSecret));
    for (const RecordedCall& call : recordedCalls()) {
        for (const std::string& arg : call.args) EXPECT_NE(arg, config.inAppSecret) << call.name;
    }
}

TEST_F(FortumoShopTest, EndToEndARefusalFailsOnceAndARepeatedVerdictCreditsOnce) {
    server.setProviderReplies([this](const Json::Value& request) {
        // The regular answer is worked out once and sent twice, so the two verdicts are identical.
        const Json::Value answer = server.providerAnswer(request);
        return std::vector<Json::Value>{answer, answer};  // the first verdict is the desk's, the second repeats it
    });
    open(shop, referenceShop<kzq::FortumoShopConfig>(kFortumo));
    setAnswer("fortumo.credits." + kSmall, "2500");
    shop->buyProduct(shop->getProduct(kSmall));
    // Waits for the payment to be closed as well as credited, so that the next purchase is the one
    // open payment.
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 1 && shop->getOpenVerifications() == 0; }));
    EXPECT_EQ(credited, 250000);

    // The server refuses the next: one failure, nothing credited.
    server.setProviderReplies(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::providerVerdict(request, 3)}; });
    shop->buyProduct(shop->getProduct(kSmall));
    ASSERT_TRUE(pumpUntil([this] { return count("failed") == 1; }));
    EXPECT_EQ(credited, 250000);
    // The count is still that of the first purchase, so the refusal added no success.
    EXPECT_EQ(count("verified"), 1u);
}

}  // namespace
}  // namespace providertest
