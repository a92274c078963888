// The MOL wallet and card shops: the begin request, the payment page opened in
// the Java web view, the verify request and the verdict, first with the server
// played by the test, then end to end against the reference game server and
// the Java stand-in. A card's paid amount is rated by the packages' prices; a
// package priced at 0 is skipped; stray, repeated and malformed answers
// credit nothing and say so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProviderFixture.h"
#include "engine/testing/LogCapture.h"
#include "kzq/platform/MOLBeginPurchaseReq.h"
#include "kzq/platform/MOLBeginPurchaseRes.h"
#include "kzq/platform/MOLPointsCardShopConfig.h"
#include "kzq/platform/MOLPointsCardShopMan.h"
#include "kzq/platform/MOLPointsWalletShopConfig.h"
#include "kzq/platform/MOLPointsWalletShopMan.h"
#include "kzq/platform/MOLPurchaseHelper.h"
#include "kzq/platform/MOLVerifyPurchaseReq.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"
#include "support/refserver/RefReplies.h"

namespace providertest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::MOLPointsCardShopMan;
using kzq::MOLPointsWalletShopMan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::RefReplies;

// The two shops have their own platform numbers, which choose the configuration, mark requests and
// verdicts, and tell the request types apart at the reference server.
constexpr int kWallet = 3;
constexpr int kCard = 4;
const std::string kWalletSmall = "kzq.quorvane.ref.molwallet.small";
const std::string kCardLarge = "kzq.quorvane.ref.molcard.large";
const std::string kCardSmall = "kzq.quorvane.ref.molcard.small";

// The rating works with priceInFractionUnit, which is why it is the price a test passes in. The
// price text is the same for each package.
kzq::MOLPointsCardProduct cardPackage(const std::string& id, uint32_t quantity, int64_t price) {
    kzq::MOLPointsCardProduct product;
    product.productId = id;
    product.quantity = quantity;
    product.price = "MYR";
    product.priceInFractionUnit = price;
    return product;
}

// The amount may be left out for the wallet, whose credit follows from the package bought. A card
// is credited by its amount, so there the default of 0 is worth no coins.
kzq::MOLVerifyPurchaseRes verdictOn(int platform, const std::string& productId, const std::string& paymentId,
                                    int64_t amount = 0) {
    kzq::MOLVerifyPurchaseRes verdict;
    verdict.purchasePlatform = platform;
    verdict.productId = productId;
    verdict.paymentId = paymentId;
    verdict.amount = amount;
    return verdict;
}

class MOLShopTest : public ProviderTest {
protected:
    void TearDown() override {
        // Both shops are shared by the tests of the process and reset here, whichever of them the
        // test used, so an open payment can't reach the next test.
        wallet->reset();
        card->reset();
        ProviderTest::TearDown();
    }

public:
    // The server played by the test: requests are kept, answers given by hand.
    void openByHand(kzq::MOLShopMan* shop, const kzq::ShopConfig& config) {
        setAnswer("mol.answer", "never");
        open(shop, config, [this](const kzq::ShopServerReq& request) {
            // A purchase sends two kinds of request, and each is kept in its own list in the order
            // sent. The pointer casts give null for the other kind, so one callback can serve
            // both.
            if (const auto* begin = dynamic_cast<const kzq::MOLBeginPurchaseReq*>(&request)) {
                begins.push_back(*begin);
            } else if (const auto* verify = dynamic_cast<const kzq::MOLVerifyPurchaseReq*>(&request)) {
                verifies.push_back(*verify);
            }
        });
    }
    void openWalletByHand() { openByHand(wallet, referenceShop<kzq::MOLPointsWalletShopConfig>(kWallet)); }
    // The server's positive answer to the begin request under way.
    void begun(kzq::MOLShopMan* shop, const std::string& paymentId) {
        // Plays the step between the two requests: it gives the payment its id, under which the
        // page's end and the verdict are matched later. Passing an empty id plays a malformed
        // answer.
        kzq::MOLBeginPurchaseRes answer;
        answer.purchasePlatform = shop->getPurchasePlatform();
        answer.paymentId = paymentId;
        answer.paymentUrl = "http://127.0.0.1:9/mol/pay?paymentId=" + paymentId;
        answer.returnUrl = "http://127.0.0.1:9/mol/return";
        shop->onBeginPurchase(true, &answer);
    }
    // The page's end names a payment but no shop; it goes through the helper that the wallet and
    // the card share.
    static void pageEnded(bool failed, const std::string& paymentId) {
        kzq::MOLPurchaseHelper::getInstance()->onFinishPay(failed, paymentId);
    }
    // Buys the wallet's small package through to its verify request, as payment paymentId.
    void paidWallet(const std::string& paymentId) {
        // The order is fixed. The begin answer needs a purchase that has begun, and the page's end
        // needs the payment id from that answer. The payment is then left open, waiting for its
        // verdict.
        wallet->buyProduct(wallet->getProduct(kWalletSmall));
        begun(wallet, paymentId);
        pageEnded(false, paymentId);
    }

    MOLPointsWalletShopMan* wallet = MOLPointsWalletShopMan::getInstance();
    MOLPointsCardShopMan* card = MOLPointsCardShopMan::getInstance();
    std::vector<kzq::MOLBeginPurchaseReq> begins;
    std::vector<kzq::MOLVerifyPurchaseReq> verifies;
};

TEST_F(MOLShopTest, AWalletPurchaseBeginsOpensItsPageAndIsVerifiedOnce) {
    openWalletByHand();
    ASSERT_EQ(kzq::ShopMan::getActiveShopMan(kWallet), wallet);
    EXPECT_EQ(wallet->getIcon(), "img/ui/shop_molwallet.png");
    EXPECT_EQ(wallet->getItems().front().priceInFractionUnit, "500");  // kept as the server's text
    EXPECT_EQ(wallet->getCurrency(), "MYR");

    wallet->buyProduct(wallet->getProduct(kWalletSmall));
    // Buying sends the begin request alone. The page can't open yet, as its address and payment id
    // come with the answer.
    ASSERT_THAT(begins, SizeIs(1));
    EXPECT_EQ(begins[0].productId, kWalletSmall);
    EXPECT_EQ(begins[0].purchasePlatform, kWallet);
    begun(wallet, "MOL-7");
    // The page opens at the screen's size in pixels.
    EXPECT_THAT(recordedCalls("MOLPay.openWebView"),
                ElementsAre(RecordedCall{"MOLPay.openWebView",
                                         {"960", "640", "http://127.0.0.1:9/mol/pay?paymentId=MOL-7",
                                          "http://127.0.0.1:9/mol/return", "MOL-7"}}));
    EXPECT_EQ(wallet->getPaymentId(), "MOL-7");
    pageEnded(false, "MOL-7");
    // The verify request waits for the end of the page and then carries the id that the server
    // gave out.
    ASSERT_THAT(verifies, SizeIs(1));
    EXPECT_EQ(verifies[0].paymentId, "MOL-7");
    EXPECT_EQ(verifies[0].productId, kWalletSmall);
    EXPECT_EQ(verifies[0].purchasePlatform, kWallet);

    // No amount is given, and the package's 250000 coins are credited all the same.
    kzq::MOLVerifyPurchaseRes verdict = verdictOn(kWallet, kWalletSmall, "MOL-7");
    wallet->onVerifyPurchase(true, &verdict);
    // Set up between the two verdicts, so the one error counted is that of the repeat.
    engine::testing::LogCapture log;
    wallet->onVerifyPurchase(true, &verdict);  // the same verdict again
    EXPECT_THAT(journal,
                ElementsAre("start", "paid " + kWalletSmall + " MOL-7", "verified " + kWalletSmall + " MOL-7 250000"));
    EXPECT_EQ(log.count("error:"), 1u);
}

TEST_F(MOLShopTest, ACardsAmountIsRatedByTheFirstPackageItReaches) {
    // The dearer package pays 600 coins per unit of its price, the cheaper one 500, so each result
    // below shows which rate was used.
    openByHand(card, referenceShop<kzq::MOLPointsCardShopConfig>(kCard));  // 2000 -> 1200000, 500 -> 250000
    struct Case {
        int64_t amount;
        int percent;
        int64_t coins;
    };
    // Packages are tried from the dearest down, and the first whose price the amount reaches sets
    // the rate. 1000 doesn't reach 2000 but reaches 500, so it gives 1000 * 250000 / 500 = 500000.
    // 4000 reaches 2000 and gives 4000 * 600 = 2400000. The percent comes on top: 1200000 at 150
    // is 1800000. Amounts of zero or less give 0, and a product beyond 64 bits is clamped.
    const Case cases[] = {
        {2000, 100, 1200000},        // a package's price: its quantity
        {500, 100, 250000},          //
        {1000, 100, 500000},         // between two prices: the rate of the one below
        {100, 100, 50000},           // below every price: the last package's rate
        {4000, 100, 2400000},        // above the dearest: in proportion
        {2000, 150, 1800000},        // the offer's percent
        {0, 100, 0},                 //
        {-500, 100, 0},              //
        {INT64_MAX, 100, INT64_MAX}  // no overflow: clamped
    };
    for (const Case& c : cases) {
        // The verdict names the large package for each amount, yet 500 is rated at the small one's
        // price: the money paid decides, not the package chosen.
        const kzq::MOLVerifyPurchaseRes verdict = verdictOn(kCard, kCardLarge, "p", c.amount);
        EXPECT_EQ(card->calculateBoughtVirtualCurrency(&verdict, nullptr, c.percent), c.coins) << c.amount;
    }
    // A verdict of the base type has no amount to rate.
    const kzq::ShopVerifyPurchaseRes plain;
    EXPECT_EQ(card->calculateBoughtVirtualCurrency(&plain, nullptr, 100), 0);
}

TEST_F(MOLShopTest, CardPackagesPricedAtZeroAreSkippedSoNoRateDividesByZero) {
    // The capture has to be there before the configuration is set, because the skipped packages
    // are reported at that point.
    engine::testing::LogCapture log;
    kzq::MOLPointsCardShopConfig config;
    // The usable package stands between the two that must go, so neither the first nor the last
    // position gets special treatment.
    config.products = {cardPackage("free", 100000, 0), cardPackage("card.500", 250000, 500),
                       cardPackage("minus", 100000, -20)};
    openByHand(card, config);
    ASSERT_THAT(card->getItems(), SizeIs(1));
    EXPECT_EQ(card->getItems()[0].productId, "card.500");
    EXPECT_EQ(card->getProducts().size(), 1u);
    // One error for each package left out, the one at 0 and the one at -20.
    EXPECT_EQ(log.count("error:MOLPointsCardShopMan::setShopConfig"), 2u);
    const kzq::MOLVerifyPurchaseRes verdict = verdictOn(kCard, "card.500", "p", 100);
    // 100 is below the price of 500, so the last package's rate applies: 100 * 250000 / 500 =
    // 50000. Had the free package been kept, this would be its place in the rating, with a
    // division by 0.
    EXPECT_EQ(card->calculateBoughtVirtualCurrency(&verdict, nullptr, 100), 50000);

    // A configuration of nothing but such packages changes nothing.
    kzq::MOLPointsCardShopConfig unpriced;
    unpriced.products = {cardPackage("free", 100000, 0)};
    // With its one package skipped nothing is left to sell, so the shop keeps the earlier list
    // instead of becoming empty.
    card->setShopConfig(&unpriced);
    ASSERT_THAT(card->getItems(), SizeIs(1));
    EXPECT_EQ(card->getItems()[0].productId, "card.500");
}

TEST_F(MOLShopTest, StrayRepeatedAndMalformedAnswersCreditNothingAndSaySo) {
    // Lists the whole expected journal, not just a number of failures, so a case also shows how
    // far its purchase got before it stopped.
    struct Case {
        const char* what;
        std::function<void(MOLShopTest&)> play;
        std::vector<std::string> journal;  // after "start" when a purchase was started
        size_t errors;
    };
    const Case cases[] = {
        {"a page's end with no purchase started", [](MOLShopTest&) { pageEnded(false, ""); }, {}, 1},
        {"a begin answer with no purchase beginning",
         [](MOLShopTest& t) {
             // No purchase was started, so a positive and a negative answer are equally stray:
             // each logs an error, and the player is told nothing.
             t.begun(t.wallet, "MOL-1");
             kzq::MOLBeginPurchaseRes refused;
             t.wallet->onBeginPurchase(false, &refused);
         },
         {},
         2},
        {"a verdict on no open payment",
         [](MOLShopTest& t) {
             // Whether it confirms or refuses, a verdict needs an open payment with its id;
             // without one it may neither credit nor show a failure.
             kzq::MOLVerifyPurchaseRes verdict = verdictOn(kWallet, kWalletSmall, "MOL-9");
             t.wallet->onVerifyPurchase(true, &verdict);
             t.wallet->onVerifyPurchase(false, &verdict);
         },
         {},
         2},
        {"the end of a payment that is not the one under way",
         [](MOLShopTest& t) {
             t.wallet->buyProduct(t.wallet->getProduct(kWalletSmall));
             t.begun(t.wallet, "MOL-2");
             // The payment under way is MOL-2, so the end of MOL-1 leaves it alone: no "paid"
             // entry, no verify request and no failure.
             pageEnded(false, "MOL-1");
         },
         {"start"},
         1},
        {"a begin answer without its payment id",
         [](MOLShopTest& t) {
             t.wallet->buyProduct(t.wallet->getProduct(kWalletSmall));
             // Without an id, neither the page's end nor a verdict could be matched later, so the
             // purchase fails here at once.
             t.begun(t.wallet, "");
         },
         {"start", "failed"},
         1},
        {"a begin answer that is no MOL answer",
         [](MOLShopTest& t) {
             t.wallet->buyProduct(t.wallet->getProduct(kWalletSmall));
             // The base type has no payment id or page address to go on with, so even a positive
             // answer ends the purchase as failed.
             const kzq::ShopBeginPurchaseRes plain;
             t.wallet->onBeginPurchase(true, &plain);
         },
         {"start", "failed"},
         1},
        {"a refused begin request",
         [](MOLShopTest& t) {
             t.wallet->buyProduct(t.wallet->getProduct(kWalletSmall));
             // A refusal is a regular answer to a begin request: the player is told, but no error
             // is logged, unlike in the two cases above.
             kzq::MOLBeginPurchaseRes refused;
             t.wallet->onBeginPurchase(false, &refused);
         },
         {"start", "failed"},
         0},
        {"a payment the page reports failed",
         [](MOLShopTest& t) {
             t.wallet->buyProduct(t.wallet->getProduct(kWalletSmall));
             t.begun(t.wallet, "MOL-3");
             // The reported failure ends the payment without a verify request. The one error
             // belongs to the second end, which no longer finds a payment under way.
             pageEnded(true, "MOL-3");
             pageEnded(false, "MOL-3");  // and a late second end of it
         },
         {"start", "failed"},
         1},
        {"a refused verdict, twice",
         [](MOLShopTest& t) {
             t.paidWallet("MOL-4");
             kzq::MOLVerifyPurchaseRes verdict = verdictOn(kWallet, kWalletSmall, "MOL-4");
             // The first refusal fails the payment and closes it. The second has nothing to match,
             // so the player isn't told again.
             t.wallet->onVerifyPurchase(false, &verdict);
             t.wallet->onVerifyPurchase(false, &verdict);
         },
         {"start", "paid " + kWalletSmall + " MOL-4", "failed"},
         1},
        {"a verdict naming another product",
         [](MOLShopTest& t) {
             t.paidWallet("MOL-5");
             // The payment id fits but the product doesn't. Both have to match, so nothing is
             // credited and the payment isn't failed either.
             kzq::MOLVerifyPurchaseRes verdict = verdictOn(kWallet, "kzq.quorvane.ref.molwallet.large", "MOL-5");
             t.wallet->onVerifyPurchase(true, &verdict);
         },
         {"start", "paid " + kWalletSmall + " MOL-5"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset closes what the last case left open, such as the payment of the mismatched
        // page end, before the journal is cleared and the shop opened again.
        wallet->reset();
        journal.clear();
        openWalletByHand();
        // Begins after the shop is opened, so just the errors of the played case are counted.
        engine::testing::LogCapture log;
        c.play(*this);
        // Compared as a whole list, so an extra or missing entry fails the case, and so does a
        // wrong order.
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(credited, 0);
        EXPECT_EQ(log.count("error:"), c.errors);
    }
}

TEST_F(MOLShopTest, ANewPurchaseReplacesThePageUnderWayButNotAPaymentBeingVerified) {
    openWalletByHand();
    // Past its page, this payment waits for a verdict and no longer counts as the purchase under
    // way, so the purchases below can't push it out.
    paidWallet("MOL-1");  // sent for verification
    wallet->buyProduct(wallet->getProduct(kWalletSmall));
    begun(wallet, "MOL-2");
    wallet->buyProduct(wallet->getProduct(kWalletSmall));  // the player starts again
    begun(wallet, "MOL-3");
    pageEnded(false, "MOL-2");  // the replaced page: ignored
    pageEnded(false, "MOL-3");
    // MOL-1 and MOL-3 were sent for verification. MOL-2 lost its place when the player started
    // again, so the end of its page sent nothing.
    ASSERT_THAT(verifies, SizeIs(2));
    EXPECT_EQ(verifies[1].paymentId, "MOL-3");
    // A new configuration takes the package out of the list: its payments still pay.
    kzq::MOLPointsWalletShopConfig other = referenceShop<kzq::MOLPointsWalletShopConfig>(kWallet);
    // The small package is the first in the list and the one that both open payments are for.
    other.products.erase(other.products.begin());
    wallet->setShopConfig(&other);
    // The payments must be credited from what was kept when they were bought, as the package can
    // no longer be found in the shop's list.
    for (const char* paymentId : {"MOL-1", "MOL-3"}) {
        kzq::MOLVerifyPurchaseRes verdict = verdictOn(kWallet, kWalletSmall, paymentId);
        wallet->onVerifyPurchase(true, &verdict);
    }
    EXPECT_EQ(credited, 2 * 250000);
    EXPECT_EQ(wallet->getOpenVerifications(), 0u);
}

TEST_F(MOLShopTest, ACardVerifiedWithNoAmountIsAFailureNotASuccessOfNoCoins) {
    openByHand(card, referenceShop<kzq::MOLPointsCardShopConfig>(kCard));
    card->buyProduct(card->getProduct(kCardSmall));
    begun(card, "MOL-1");
    pageEnded(false, "MOL-1");
    engine::testing::LogCapture log;
    // A card is credited by the amount paid, and an amount of 0 comes to no coins, though the
    // verdict itself is positive.
    kzq::MOLVerifyPurchaseRes verdict = verdictOn(kCard, kCardSmall, "MOL-1", 0);
    card->onVerifyPurchase(true, &verdict);
    // The payment got as far as its verdict, hence "paid". The player then sees a failure, and the
    // log holds the reason.
    EXPECT_THAT(journal, ElementsAre("start", "paid " + kCardSmall + " MOL-1", "failed"));
    EXPECT_EQ(log.count("error:"), 1u);
}

// --- against the reference game server and the Java web view ---

class MOLRoadTest : public MOLShopTest {
public:
    // Counts from the start of the test, so a test that runs several purchases has to compare with
    // an earlier count.
    size_t requestsOf(int type) { return server.count("logic", type); }
};

TEST_F(MOLRoadTest, AWalletAndACardPackageArePaidVerifiedAndCreditedOnce) {
    open(wallet, referenceShop<kzq::MOLPointsWalletShopConfig>(kWallet));
    wallet->buyProduct(wallet->getProduct(kWalletSmall));
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 1; }));
    EXPECT_EQ(credited, 250000);
    const std::vector<RecordedCall> pages = recordedCalls("MOLPay.openWebView");
    ASSERT_THAT(pages, SizeIs(1));
    // The id is made up by the server, so it is read from the page call, where it follows the
    // width, the height, the page address and the return address.
    const std::string paymentId = pages[0].args[4];
    EXPECT_EQ(pages[0].args[2], server.logicServer() + "/mol/pay?paymentId=" + paymentId);
    // The id of the opened page must turn up again in both entries, which ties payment and verdict
    // to the same purchase.
    EXPECT_THAT(journal, ElementsAre("start", "paid " + kWalletSmall + " " + paymentId,
                                     "verified " + kWalletSmall + " " + paymentId + " 250000"));

    // The wallet stays open while the card shop is used, so the card's answers also have to find
    // their way to the right shop.
    open(card, referenceShop<kzq::MOLPointsCardShopConfig>(kCard));
    card->buyProduct(card->getProduct(kCardLarge));
    ASSERT_TRUE(pumpUntil([this] { return count("verified") == 2; }));
    EXPECT_EQ(credited, 250000 + 1200000);  // the card paid the large package's 2000
    EXPECT_EQ(requestsOf(RefReplies::providerBeginType(kCard)), 1u);
    EXPECT_EQ(requestsOf(RefReplies::providerVerifyType(kCard)), 1u);
    EXPECT_EQ(count("failed"), 0u);
}

TEST_F(MOLRoadTest, ARepeatedVerdictCreditsOnce) {
    server.setProviderReplies([this](const Json::Value& request) {
        const Json::Value answer = server.providerAnswer(request);
        // The begin request is answered once. A second begin answer would be a stray of its own,
        // and this test is about the verdict alone.
        if (RefReplies::isProviderBeginType(request["type"].asInt())) return std::vector<Json::Value>{answer};
        return std::vector<Json::Value>{answer, answer};
    });
    open(card, referenceShop<kzq::MOLPointsCardShopConfig>(kCard));
    // The log is captured before the purchase, because the repeated verdict may arrive in the same
    // pump as the first.
    engine::testing::LogCapture log;
    card->buyProduct(card->getProduct(kCardSmall));
    // Waits for the error of the second verdict rather than for the credit. Stopping at the first
    // "verified" could end the test before the repeat had arrived.
    ASSERT_TRUE(pumpUntil([&log] { return log.count("error:MOLShopMan::onPostVerifyPurchase") == 1; }));
    EXPECT_EQ(credited, 250000);
    EXPECT_EQ(count("verified"), 1u);
}

TEST_F(MOLRoadTest, AFailedPageARefusedBeginAndARefusedVerdictEachFailOnceAndCreditNothing) {
    struct Case {
        const char* what;
        std::function<void(MOLRoadTest&)> arrange;
        // How far the purchase gets: a failed page or a refused begin stops it before
        // verification, and a refused verdict comes after one verify request.
        size_t verifyRequests;
    };
    const Case cases[] = {
        {"the page fails", [](MOLRoadTest&) { setAnswer("mol.payResult", "failed"); }, 0},
        {"the begin is refused",
         [](MOLRoadTest& t) {
             t.server.setProviderReplies([](const Json::Value& request) {
                 // Built by hand, with the request's own type echoed so the answer finds its way,
                 // and no payment id or page address, since a refusal opens no page.
                 Json::Value refused;
                 refused["type"] = request["type"];
                 refused["retcode"] = 9;
                 refused["purchasePlatform"] = kWallet;
                 return std::vector<Json::Value>{refused};
             });
         },
         0},
        {"the verdict refuses",
         [](MOLRoadTest& t) {
             t.server.setProviderReplies([&t](const Json::Value& request) {
                 // The begin request gets the regular answer so that the purchase reaches
                 // verification; the refusal comes at the verdict.
                 if (RefReplies::isProviderBeginType(request["type"].asInt())) {
                     return std::vector<Json::Value>{t.server.providerAnswer(request)};
                 }
                 return std::vector<Json::Value>{RefReplies::providerVerdict(request, 3)};
             });
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's count runs on through the cases, so each one is judged by the difference
        // from here.
        const size_t before = requestsOf(RefReplies::providerVerifyType(kWallet));
        journal.clear();
        c.arrange(*this);
        open(wallet, referenceShop<kzq::MOLPointsWalletShopConfig>(kWallet));
        wallet->buyProduct(wallet->getProduct(kWalletSmall));
        ASSERT_TRUE(pumpUntil([this] { return count("failed") == 1; }));
        EXPECT_EQ(requestsOf(RefReplies::providerVerifyType(kWallet)) - before, c.verifyRequests);
        EXPECT_EQ(count("verified"), 0u);
        // The shop, the page's result and the server's replies are put back, since a case changes
        // just one of them. Without this the failing page of the first case would also stop the
        // third before its verdict.
        wallet->reset();
        setAnswer("mol.payResult", "paid");
        server.setProviderReplies(nullptr);
    }
    // The sum isn't reset between the cases, so this one check covers the three of them.
    EXPECT_EQ(credited, 0);
}

}  // namespace
}  // namespace providertest
