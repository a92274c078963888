// The Google Play shop manager with the store's answers played by the test (the
// Java side records the calls and answers none): set-up and prices, a paid
// purchase kept on disk until a positive verdict and consumed only then, the
// game's callbacks in their order, kept purchases across a restart, and bad
// answers from the store, none of which credits anything or loses a payment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/GooglePlayInventory.h"
#include "kzq/platform/GooglePlayPurchaseHelper.h"
#include "kzq/platform/GooglePlayShopConfig.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"
#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"
#include "support/TempDir.h"

namespace shoptest {
namespace {

using bridgetests::RecordedCall;
using bridgetests::recordedCalls;
using bridgetests::setAnswer;
using kzq::GooglePlayShopMan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string kSmall = "kzq.quorvane.coinpackage1";
const std::string kLarge = "kzq.quorvane.coinpackage6";

// skuType decides where the id goes in the inventory query: inapp ids fill the first list, subs
// ids the second, and another type goes in neither.
kzq::GooglePlayProduct package(const std::string& id, uint32_t quantity, const std::string& price,
                               const std::string& skuType = "inapp") {
    kzq::GooglePlayProduct product;
    product.productId = id;
    product.quantity = quantity;
    product.price = price;
    product.currency = "USD";
    product.skuType = skuType;
    return product;
}

// The result depends only on the two arguments, so a test can call this again to get an equal
// record to compare with or to answer a consumption. purchaseState keeps its default, which counts
// as paid; tests set 1 or 2 for a purchase that is not.
kzq::GooglePlayPurchase paidPurchase(const std::string& sku, const std::string& orderId) {
    kzq::GooglePlayPurchase purchase;
    purchase.itemType = "inapp";
    purchase.orderId = orderId;
    purchase.packageName = "kzq.quorvane";
    purchase.sku = sku;
    purchase.purchaseTime = 1425297600123;
    purchase.token = "token." + orderId;
    purchase.originalJson = "{\"orderId\":\"" + orderId + "\",\"productId\":\"" + sku + "\"}";
    purchase.signature = "c2ln";
    return purchase;
}

// Plays the store and the server by calling the helper's finish methods and the manager's verdict
// method directly. Requests and game callbacks write to one journal, so a test can check their
// order against each other and not just that they happened.
class GooglePlayShopTest : public bridgetests::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        kzq::Thread::recordMainThreadId();
        setAnswer("googleiab.answer", "never");
        // The key 2 is the platform that the request sender below is registered for and that
        // verdict puts in its results.
        kzq::ShopMan::_supportedShopMans = {{2, shop}};
        kzq::ShopMan::_activeShopMans.clear();
        kzq::ShopMan::_buyProductStartCallback = [this] { journal.push_back("start"); };
        kzq::ShopMan::_postBuyProductSuccessCallback = [this](kzq::ShopMan*, const kzq::ShopProduct* product,
                                                              unsigned int, const std::string& orderId) {
            journal.push_back("paid " + product->productId + " " + orderId);
        };
        // Keeps quantity and index apart from the journal, because a purchase can be credited in
        // full while its product has no index in the list any more.
        kzq::ShopMan::_verifyPurchaseSuccessCallback = [this](kzq::ShopMan*, const kzq::ShopVerifyPurchaseRes*,
                                                              const kzq::ShopProduct* product, unsigned int index,
                                                              const std::string& orderId) {
            journal.push_back("verified " + orderId);
            credited.push_back(product->quantity);
            indices.push_back(index);
        };
        kzq::ShopMan::_buyProductFailedCallback = [this] { journal.push_back("failed"); };
        start();
    }
    void TearDown() override {
        // The manager is a singleton, so what it holds in memory would otherwise reach the next
        // test.
        shop->reset();
        kzq::ShopMan::_supportedShopMans.clear();
        kzq::ShopMan::_activeShopMans.clear();
    }

    // The manager as start-up leaves it: set up, with its request sender.
    void start() {
        // Calling this again within a test stands for a restart: the manager's memory goes, while
        // the file in dir stays. The journal, the requests and the recorded Java calls stay too,
        // so counts after a restart include those from before it.
        shop->reset();
        // The path is set before init so that the manager works with this test's directory from
        // the start.
        shop->setPendingPath(dir.file(GooglePlayShopMan::kPendingFileName));
        shop->init();
        ASSERT_TRUE(kzq::ShopMan::setShopReqToServerCallbacks(
            {{2, [this](const kzq::ShopServerReq& request) {
                  // The cast to a reference throws when the request is of another type, so
                  // anything but a verify request fails the test here.
                  const auto& google = dynamic_cast<const kzq::GooglePlayVerifyPurchaseReq&>(request);
                  requests.push_back(google);
                  journal.push_back("request " + google.orderId);
              }}}));
    }
    // A new list takes the place of the old one as a whole, which tests use to make a product
    // disappear; an empty list leaves the old one standing.
    void configure(const std::vector<kzq::GooglePlayProduct>& products) {
        kzq::GooglePlayShopConfig config;
        config.products = products;
        shop->setShopConfig(&config);
        shop->checkActivate();
    }
    // Result 0 is success in each of the store's answers; the tests pass other numbers for
    // failures.
    void billingReady() { helper()->finishInit(0); }
    void paid(const kzq::GooglePlayPurchase& purchase) { helper()->finishPurchase(0, &purchase); }
    // Plays the server's answer. The sku and order id name the kept purchase that the verdict is
    // about.
    void verdict(bool ok, const std::string& sku, const std::string& orderId) {
        kzq::GooglePlayVerifyPurchaseRes result;
        result.purchasePlatform = 2;
        result.productId = sku;
        result.orderId = orderId;
        shop->onVerifyPurchase(ok, &result);
    }
    // Answers with a newly built record, so the manager has to match the purchase by what it
    // contains, not by its address.
    void consumed(int result, const std::string& sku, const std::string& orderId) {
        const kzq::GooglePlayPurchase purchase = paidPurchase(sku, orderId);
        helper()->finishConsume(result, &purchase);
    }
    // Counts over the whole test, restarts included, so a retry after a restart raises 1 to 2.
    static size_t consumeCalls() { return recordedCalls("GoogleIAB.consume").size(); }
    static kzq::GooglePlayPurchaseHelper* helper() { return kzq::GooglePlayPurchaseHelper::getInstance(); }
    // The pending purchases' order ids as a fresh manager reads them from disk.
    std::vector<std::string> keptOnDisk() {
        std::vector<std::string> orders;
        for (const auto& entry : shop->getPendingPurchases()) orders.push_back(entry.second.purchase.orderId);
        const std::vector<std::string> inMemory = orders;
        // This restarts the manager as a side effect: the product list and the billing answer are
        // gone, so a test that goes on selling has to configure again.
        start();
        orders.clear();
        for (const auto& entry : shop->getPendingPurchases()) orders.push_back(entry.second.purchase.orderId);
        // Memory and disk must agree at the moment of the restart; a change that was not written
        // out shows up here.
        EXPECT_EQ(orders, inMemory);
        return orders;
    }

    testsupport::TempDir dir;
    GooglePlayShopMan* shop = GooglePlayShopMan::getInstance();
    std::vector<std::string> journal;
    std::vector<kzq::GooglePlayVerifyPurchaseReq> requests;
    std::vector<uint32_t> credited;
    std::vector<unsigned int> indices;
};

TEST_F(GooglePlayShopTest, TheInventoryIsQueriedOnceBillingIsReadyAndTheStoresPricesReplaceTheTexts) {
    EXPECT_EQ(shop->getInitResult(), GooglePlayShopMan::kInitNotAnswered);
    EXPECT_THAT(recordedCalls("GoogleIAB.init"), ElementsAre(RecordedCall{"GoogleIAB.init", {"false"}}));
    engine::testing::LogCapture log;
    configure({package(kLarge, 30000000, "$99.99"), package("sub.monthly", 0, "$2.99", "subs"),
               package("kzq.quorvane.negative", 4294967291u, "$1"),  // -5 read into the unsigned quantity
               package(kSmall, 220000, "$1.99"), package("odd", 5, "$1", "other")});
    EXPECT_EQ(shop->getProduct("kzq.quorvane.negative"), nullptr);
    EXPECT_TRUE(log.contains("error:ShopMan::isSellable, product kzq.quorvane.negative has a negative quantity"));
    EXPECT_THAT(recordedCalls("GoogleIAB.queryInventory"), IsEmpty());  // billing has not answered
    billingReady();
    // The product of type "other" is in neither list although it stays among the items, and the
    // negative one was dropped before.
    EXPECT_THAT(recordedCalls("GoogleIAB.queryInventory"),
                ElementsAre(RecordedCall{"GoogleIAB.queryInventory",
                                         {"true", "[" + kLarge + ", " + kSmall + "]", "[sub.monthly]"}}));

    kzq::GooglePlayInventory inventory;
    inventory.skuDetails[kSmall].sku = kSmall;
    inventory.skuDetails[kSmall].price = "NT$60";
    helper()->finishQueryInventory(0, &inventory);
    // With the negative product dropped, kLarge is item 0, sub.monthly 1, kSmall 2 and odd 3. Only
    // kSmall has store details, so item 0 keeps its configured text.
    EXPECT_EQ(shop->getItems()[2].price, "NT$60");
    // The store's text carries its own currency sign, so the configured USD would be wrong beside
    // it and is blanked.
    EXPECT_EQ(shop->getItems()[2].currency, "");
    EXPECT_EQ(shop->getItems()[0].price, "$99.99");
    EXPECT_THAT(shop->getPrices(), ElementsAre(99.99, 2.99, 1.99, 1.0));  // analytics keep the configured numbers

    // Once ready, each configuration is queried at once; an empty one changes nothing.
    configure({package("sub.yearly", 0, "$20", "subs")});
    // With no inapp product the first list is passed as null, not as an empty pair of brackets.
    EXPECT_EQ(recordedCalls("GoogleIAB.queryInventory").back().args,
              (std::vector<std::string>{"true", "null", "[sub.yearly]"}));
    configure({});
    // Still two queries: the empty configuration neither asked the store nor removed sub.yearly.
    EXPECT_THAT(recordedCalls("GoogleIAB.queryInventory"), SizeIs(2));
    EXPECT_EQ(shop->getItems().size(), 1u);

    // Billing that failed to set up never queries.
    start();
    helper()->finishInit(6);
    configure({package(kSmall, 220000, "$1.99")});
    // The earlier two queries are still counted, so an unchanged 2 means that none followed the
    // failed set-up.
    EXPECT_THAT(recordedCalls("GoogleIAB.queryInventory"), SizeIs(2));
}

TEST_F(GooglePlayShopTest, APaidPurchaseIsKeptThenVerifiedThenCreditedAndOnlyThenConsumed) {
    configure({package(kSmall, 220000, "$1.99")});
    billingReady();
    shop->buyProduct(shop->getProduct(kSmall));
    EXPECT_THAT(recordedCalls("GoogleIAB.launchPurchaseFlow"),
                ElementsAre(RecordedCall{"GoogleIAB.launchPurchaseFlow", {kSmall, "inapp", ""}}));
    EXPECT_TRUE(shop->isBusy());

    paid(paidPurchase(kSmall, "GPA.1"));
    // The verify request before the payment callback, and no consumption yet.
    EXPECT_THAT(journal, ElementsAre("start", "request GPA.1", "paid " + kSmall + " GPA.1"));
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].productId, kSmall);
    EXPECT_EQ(requests[0].packageName, "kzq.quorvane");
    // The store's JSON has to reach the server unchanged, because the signature was made over
    // exactly that text.
    EXPECT_EQ(requests[0].purchaseData, paidPurchase(kSmall, "GPA.1").originalJson);
    EXPECT_EQ(requests[0].signature, "c2ln");
    EXPECT_EQ(consumeCalls(), 0u);
    // The file is there before any verdict, so a game closed between payment and answer still
    // knows of the purchase.
    EXPECT_TRUE(kzq::CommonUtils::isFileExist(dir.file(GooglePlayShopMan::kPendingFileName)));

    verdict(true, kSmall, "GPA.1");
    EXPECT_THAT(credited, ElementsAre(220000u));
    EXPECT_THAT(indices, ElementsAre(0u));
    ASSERT_EQ(consumeCalls(), 1u);
    EXPECT_EQ(recordedCalls("GoogleIAB.consume")[0].args[1], "GPA.1");
    EXPECT_EQ(journal.back(), "verified GPA.1");

    // A repeated verdict and the game's check while the consumption runs ask nothing again.
    verdict(true, kSmall, "GPA.1");
    kzq::ShopMan::checkUnfinishedPurchases();
    EXPECT_EQ(consumeCalls(), 1u);
    EXPECT_THAT(requests, SizeIs(1));
    // Success from the store is what ends the purchase; the positive verdict alone left it
    // pending.
    consumed(0, kSmall, "GPA.1");
    EXPECT_TRUE(shop->getPendingPurchases().empty());
    EXPECT_FALSE(shop->isBusy());
    // The entry must be gone from the file as well, or a restart would bring back a finished
    // purchase.
    EXPECT_THAT(keptOnDisk(), IsEmpty());
}

TEST_F(GooglePlayShopTest, ARefusedPurchaseStaysUnconsumedAndIsSentAgainAtTheNextCheck) {
    configure({package(kSmall, 220000, "$1.99")});
    shop->buyProduct(shop->getProduct(kSmall));
    paid(paidPurchase(kSmall, "GPA.2"));
    // Drops the entries of the purchase itself, so the next check sees only what the refusal
    // causes.
    journal.clear();
    verdict(false, kSmall, "GPA.2");
    EXPECT_THAT(journal, ElementsAre("failed"));  // the failure callback, nothing more
    EXPECT_EQ(consumeCalls(), 0u);
    EXPECT_FALSE(shop->isBusy());
    // A refusal is not final: the purchase stays in the file, and reading it back here is also the
    // restart that the next steps build on.
    EXPECT_THAT(keptOnDisk(), ElementsAre("GPA.2"));

    // After a restart: kept purchases wait for the session, then go again.
    configure({package(kSmall, 220000, "$1.99")});
    billingReady();
    // The one request is from before the restart. Billing being ready does not send an unverified
    // purchase again; the check below does.
    EXPECT_THAT(requests, SizeIs(1));
    kzq::ShopMan::checkUnfinishedPurchases();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[1].orderId, "GPA.2");
    verdict(true, kSmall, "GPA.2");
    EXPECT_EQ(consumeCalls(), 1u);
}

TEST_F(GooglePlayShopTest, APurchaseWhoseProductLeftTheListIsCreditedFromWhatWasKept) {
    configure({package(kSmall, 220000, "$1.99"), package(kLarge, 30000000, "$99.99")});
    shop->buyProduct(shop->getProduct(kLarge));
    // The server's list arrives while the store's flow runs, without the package.
    configure({package("kzq.quorvane.ref.small", 250000, "$1.99")});
    paid(paidPurchase(kLarge, "GPA.3"));
    EXPECT_THAT(journal, ElementsAre("start", "failed"));  // not in the list: left at the store
    // Nothing is kept and no request goes out, because without a listed product there is no
    // quantity to credit.
    EXPECT_TRUE(shop->getPendingPurchases().empty());

    configure({package(kSmall, 220000, "$1.99"), package(kLarge, 30000000, "$99.99")});
    journal.clear();
    shop->buyProduct(shop->getProduct(kLarge));
    // This time the product is still listed when the payment arrives, so its details are kept
    // along with the purchase.
    paid(paidPurchase(kLarge, "GPA.4"));
    configure({package("kzq.quorvane.ref.small", 250000, "$1.99")});
    verdict(true, kLarge, "GPA.4");
    // The quantity comes from the kept product, since the list now holds only another package.
    EXPECT_THAT(credited, ElementsAre(30000000u));
    // The index is a marker for a product outside the list, so a callback must not use it to look
    // one up.
    EXPECT_THAT(indices, ElementsAre(kzq::ShopMan::kNotListed));
    EXPECT_EQ(consumeCalls(), 1u);
}

TEST_F(GooglePlayShopTest, AFailedConsumptionIsKeptAndAskedAgainAndAGoneOneIsDropped) {
    configure({package(kSmall, 220000, "$1.99")});
    billingReady();
    shop->buyProduct(shop->getProduct(kSmall));
    paid(paidPurchase(kSmall, "GPA.5"));
    verdict(true, kSmall, "GPA.5");
    engine::testing::LogCapture log;
    consumed(6, kSmall, "GPA.5");
    EXPECT_TRUE(log.contains("error:GooglePlayShopMan::onFinishConsume"));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("failed")));  // the player was credited
    ASSERT_EQ(shop->getPendingPurchases().size(), 1u);
    // This flag separates the two kinds of retry: a verified purchase only needs consuming, and
    // verifying it again could credit it twice.
    EXPECT_TRUE(shop->getPendingPurchases().begin()->second.verified);

    // After a restart it is consumed without a new verification.
    EXPECT_THAT(keptOnDisk(), ElementsAre("GPA.5"));
    configure({package(kSmall, 220000, "$1.99")});
    billingReady();
    // Billing being ready is enough to repeat the consumption, with no check for unfinished
    // purchases; the first call was made before the restart.
    EXPECT_EQ(consumeCalls(), 2u);
    EXPECT_THAT(requests, SizeIs(1));
    // The store holds it no more (it was consumed after all): the inventory says so.
    consumed(8, kSmall, "GPA.5");
    // A successful answer that lists no purchases means the store no longer holds this one, so the
    // kept entry is dropped without a third consumption.
    const kzq::GooglePlayInventory nothingHeld;
    helper()->finishQueryInventory(0, &nothingHeld);
    EXPECT_TRUE(shop->getPendingPurchases().empty());
    EXPECT_EQ(consumeCalls(), 2u);
}

TEST_F(GooglePlayShopTest, AnUnconsumedPurchaseFoundByTheInventoryIsCarriedThroughOnce) {
    configure({package(kSmall, 220000, "$1.99"), package(kLarge, 30000000, "$99.99")});
    billingReady();
    // Three purchases in three states: one paid and listed, one paid but no longer listed, and one
    // listed but not yet paid. Only the first may be kept.
    kzq::GooglePlayInventory inventory;
    inventory.purchases[kSmall] = paidPurchase(kSmall, "GPA.6");
    inventory.purchases["kzq.quorvane.retired"] = paidPurchase("kzq.quorvane.retired", "GPA.7");
    kzq::GooglePlayPurchase pendingAtStore = paidPurchase(kLarge, "GPA.8");
    pendingAtStore.purchaseState = 2;  // not paid yet
    inventory.purchases[kLarge] = pendingAtStore;
    engine::testing::LogCapture log;
    helper()->finishQueryInventory(0, &inventory);
    EXPECT_TRUE(log.contains("kzq.quorvane.retired, which is not in the list; left at the store"));
    EXPECT_THAT(keptOnDisk(), ElementsAre("GPA.6"));
    EXPECT_THAT(requests, IsEmpty());  // the session is not up yet

    // keptOnDisk has restarted the manager, so the list is given again before the check.
    configure({package(kSmall, 220000, "$1.99"), package(kLarge, 30000000, "$99.99")});
    kzq::ShopMan::checkUnfinishedPurchases();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].orderId, "GPA.6");
    // The same purchase found again keeps the copy already held.
    kzq::GooglePlayInventory again;
    again.purchases[kSmall] = paidPurchase(kSmall, "GPA.6");
    // The changed payload marks the second copy: finding it in the pending entry would mean that
    // the held one was overwritten.
    again.purchases[kSmall].developerPayload = "changed";
    helper()->finishQueryInventory(0, &again);
    EXPECT_EQ(shop->getPendingPurchases().at(kSmall).purchase.developerPayload, "");
    // The request for GPA.6 is already on its way, so finding the purchase again must not send
    // another.
    EXPECT_THAT(requests, SizeIs(1));
    verdict(true, kSmall, "GPA.6");
    consumed(0, kSmall, "GPA.6");
    EXPECT_THAT(credited, ElementsAre(220000u));
    EXPECT_EQ(consumeCalls(), 1u);
}

TEST_F(GooglePlayShopTest, BadStoreAnswersCreditNothingLoseNothingAndSayWhy) {
    configure({package(kSmall, 220000, "$1.99")});
    billingReady();
    struct Case {
        const char* what;
        // Whether a purchase flow is open when the answer comes. With one open, the player must
        // get the failure callback.
        bool buyFirst;
        std::function<void()> answer;
        // Null where the case sets no expectation on the log.
        const char* logged;
    };
    // These records are declared ahead of the table because its lambdas capture them by reference
    // and run later, in the loop.
    kzq::GooglePlayPurchase noOrder = paidPurchase(kSmall, "");
    kzq::GooglePlayPurchase noSku = paidPurchase("", "GPA.9");
    kzq::GooglePlayPurchase otherSku = paidPurchase("kzq.quorvane.unknown", "GPA.10");
    // The product is listed as inapp, but the record's own item type says subs, and that is enough
    // to refuse it.
    kzq::GooglePlayPurchase subscription = paidPurchase(kSmall, "GPA.11");
    subscription.itemType = "subs";
    kzq::GooglePlayPurchase cancelled = paidPurchase(kSmall, "GPA.12");
    cancelled.purchaseState = 1;
    const Case cases[] = {
        {"paid without a record", true, [] { helper()->finishPurchase(0, nullptr); }, "without a purchase record"},
        {"no order id", true, [&] { paid(noOrder); }, "without its sku, order or token"},
        {"no sku", true, [&] { paid(noSku); }, "not in the list"},
        {"a sku not in the list", true, [&] { paid(otherSku); }, "not in the list"},
        {"a subscription", true, [&] { paid(subscription); }, "is no paid consumable"},
        {"not paid", true, [&] { paid(cancelled); }, "is no paid consumable"},
        {"an answer with no purchase flow", false, [&] { paid(paidPurchase(kSmall, "GPA.13")); }, nullptr},
        {"a failure with no purchase flow", false, [] { helper()->finishPurchase(1, nullptr); }, nullptr},
        {"a consumption without its record", false, [] { helper()->finishConsume(0, nullptr); },
         "without its purchase"},
        {"a consumption never asked for", false, [&] { consumed(0, kSmall, "GPA.14"); }, "was not being consumed"},
        {"an inventory that is missing", false, [] { helper()->finishQueryInventory(0, nullptr); },
         "success without an inventory"},
    };
    // Expected number of pending purchases. It goes to 1 with GPA.13 and stays there, so the order
    // of the cases matters: the later answers, including the consumption of GPA.14 for the same
    // sku and the missing inventory, must leave GPA.13 in place.
    size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        if (c.buyFirst) shop->buyProduct(shop->getProduct(kSmall));
        // Captured after the buy, so a message counts only if the answer itself caused it.
        engine::testing::LogCapture log;
        c.answer();
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(std::string("error:GooglePlayShopMan")));
            EXPECT_TRUE(log.contains(c.logged));
        }
        EXPECT_THAT(credited, IsEmpty());
        EXPECT_EQ(consumeCalls(), 0u);
        if (c.buyFirst) {
            EXPECT_THAT(journal, ElementsAre("start", "failed"));  // the player hears of it
        }
        // Only a purchase this client can carry through is kept (a late answer
        // of the store's is one, with or without a flow of this run).
        if (std::string(c.what) == "an answer with no purchase flow") kept = 1;
        EXPECT_EQ(shop->getPendingPurchases().size(), kept);
    }
}

TEST_F(GooglePlayShopTest, ADamagedFileOfKeptPurchasesIsMovedAsideNotOverwritten) {
    const std::string path = dir.file(GooglePlayShopMan::kPendingFileName);
    // SetUp has already started the manager on this path with no file there, so the second start
    // below is the one that meets the damaged one.
    testsupport::putFile(path, "not a file of purchases");
    engine::testing::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("error:GooglePlayShopMan::loadPending"));
    EXPECT_TRUE(shop->getPendingPurchases().empty());
    const std::vector<std::string> names = testsupport::TempDir::namesIn(dir.path());
    // A single name in the directory shows that the file was renamed, not copied, and that no new
    // one was written in its place.
    ASSERT_EQ(names.size(), 1u);
    // rfind from position 0 returns 0 only when the name begins with this text; what follows
    // ".bad-" is left open.
    EXPECT_EQ(names[0].rfind(std::string(GooglePlayShopMan::kPendingFileName) + ".bad-", 0), 0u);
    // The old content is kept whole, so payments recorded in a damaged file could still be looked
    // up by hand.
    EXPECT_EQ(testsupport::slurp(dir.file(names[0])), "not a file of purchases");
}

}  // namespace
}  // namespace shoptest
