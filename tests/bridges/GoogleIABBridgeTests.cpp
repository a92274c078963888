// The Google Play billing bridge against the app's Java class: every bridge
// function reaches its Java method with its arguments converted, every native is
// exported and bound, and the answers, made on the store's Java thread, reach
// the front end's listeners on the game thread with their records read whole.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "kzq/BuildSettings.h"
#include "kzq/android/GoogleIABBridge.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/GooglePlayInventory.h"
#include "kzq/platform/GooglePlayPurchase.h"
#include "kzq/platform/GooglePlayPurchaseHelper.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kGoogleIAB = "kzq/googleiab/GoogleIAB";
constexpr std::chrono::seconds kAnswerWait(20);

// What the listeners saw of each answer, copied during the dispatch.
struct Answer {
    std::string type;
    int result = -1;
    bool hasRecord = false;
    kzq::GooglePlayPurchase purchase;
    kzq::GooglePlayInventory inventory;
    bool onGameThread = false;
};

class GoogleIABBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        kzq::Thread::recordMainThreadId();
        kzq::GooglePlayPurchaseHelper* helper = kzq::GooglePlayPurchaseHelper::getInstance();
        helper->addEventListener(kzq::kEventTypeGooglePlayFinishInit, this, &GoogleIABBridge::onInit);
        helper->addEventListener(kzq::kEventTypeGooglePlayFinishQueryInventory, this, &GoogleIABBridge::onInventory);
        helper->addEventListener(kzq::kEventTypeGooglePlayFinishPurchase, this, &GoogleIABBridge::onPurchase);
        helper->addEventListener(kzq::kEventTypeGooglePlayFinishConsume, this, &GoogleIABBridge::onConsume);
    }
    void TearDown() override { kzq::GooglePlayPurchaseHelper::getInstance()->removeAllForListener(this); }

    // Hands the Java thread's answers to this (the game) thread until count
    // have arrived or the wait runs out.
    bool awaitAnswers(size_t count) {
        return drainUntil([this, count] { return answers.size() >= count; }, kAnswerWait);
    }

    void onInit(kzq::WEvent* event) {
        Answer& answer = note(event);
        answer.result = static_cast<kzq::GooglePlayFinishInitEvent*>(event)->result;
    }
    void onInventory(kzq::WEvent* event) {
        const auto* inventory = static_cast<kzq::GooglePlayFinishQueryInventoryEvent*>(event);
        Answer& answer = note(event);
        answer.result = inventory->result;
        answer.hasRecord = inventory->inventory != nullptr;
        if (answer.hasRecord) answer.inventory = *inventory->inventory;
    }
    void onPurchase(kzq::WEvent* event) {
        const auto* purchase = static_cast<kzq::GooglePlayFinishPurchaseEvent*>(event);
        notePurchase(event, purchase->result, purchase->purchase);
    }
    void onConsume(kzq::WEvent* event) {
        const auto* consume = static_cast<kzq::GooglePlayFinishConsumeEvent*>(event);
        notePurchase(event, consume->result, consume->purchase);
    }

    std::vector<Answer> answers;

private:
    Answer& note(kzq::WEvent* event) {
        answers.emplace_back();
        answers.back().type = event->type;
        answers.back().onGameThread = kzq::Thread::isInMainThread();
        return answers.back();
    }
    void notePurchase(kzq::WEvent* event, int result, const kzq::GooglePlayPurchase* purchase) {
        Answer& answer = note(event);
        answer.result = result;
        answer.hasRecord = purchase != nullptr;
        if (purchase != nullptr) answer.purchase = *purchase;
    }
};

kzq::GooglePlayPurchase samplePurchase() {
    kzq::GooglePlayPurchase purchase;
    purchase.itemType = "inapp";
    purchase.orderId = "GPA.1234-5678";
    purchase.packageName = "kzq.quorvane";
    purchase.sku = "kzq.quorvane.coinpackage1";
    purchase.purchaseTime = (int64_t{1} << 32) + 12345;  // needs all 64 bits
    purchase.purchaseState = 0;
    purchase.developerPayload = "payload \xE2\x9C\x93";
    purchase.token = "token.GPA.1234-5678";
    purchase.originalJson = "{\"orderId\":\"GPA.1234-5678\"}";
    purchase.signature = "c2lnbmF0dXJl";
    return purchase;
}

TEST_F(GoogleIABBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    kzq_android_googleiab_init(false);
    kzq_android_googleiab_queryInventory({"a"}, {});
    kzq_android_googleiab_purchase("kzq.quorvane.coinpackage1", "inapp", "");
    kzq_android_googleiab_consume(samplePurchase());

    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
    const std::vector<std::string> declared = callNamesOf(kGoogleIAB);
    EXPECT_EQ(reached, std::set<std::string>(declared.begin(), declared.end()));
    EXPECT_THAT(declared, SizeIs(4));

    // Exported: the process has a function of each native's name; bound: each
    // of them was called from Java and its answer reached the listeners.
    const std::vector<std::string> natives = nativeNamesOf(kGoogleIAB);
    EXPECT_THAT(natives,
                ElementsAre("Java_kzq_googleiab_GoogleIAB_finishConsume", "Java_kzq_googleiab_GoogleIAB_finishInit",
                            "Java_kzq_googleiab_GoogleIAB_finishPurchase",
                            "Java_kzq_googleiab_GoogleIAB_finishQueryInventory"));
    for (const std::string& name : natives) EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
    ASSERT_TRUE(awaitAnswers(4));
    std::vector<std::string> types;
    for (const Answer& answer : answers) types.push_back(answer.type);
    EXPECT_THAT(types, ElementsAre(kzq::kEventTypeGooglePlayFinishInit, kzq::kEventTypeGooglePlayFinishQueryInventory,
                                   kzq::kEventTypeGooglePlayFinishPurchase, kzq::kEventTypeGooglePlayFinishConsume));
    EXPECT_THAT(recordedCalls("GoogleIAB.unbound"), IsEmpty());
}

TEST_F(GoogleIABBridge, AnswersComeFromAJavaThreadAndWaitForTheGameThread) {
    kzq_android_googleiab_init(true);
    kzq_android_googleiab_purchase("kzq.quorvane.coinpackage2", "inapp", "p");
    // Nothing is delivered while the game thread does not drain its queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_TRUE(awaitAnswers(2));
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_TRUE(answers[0].onGameThread);
    EXPECT_TRUE(answers[1].onGameThread);
    EXPECT_EQ(answers[1].result, 0);
    ASSERT_TRUE(answers[1].hasRecord);
    const kzq::GooglePlayPurchase& paid = answers[1].purchase;
    EXPECT_EQ(paid.sku, "kzq.quorvane.coinpackage2");
    EXPECT_EQ(paid.itemType, "inapp");
    EXPECT_EQ(paid.developerPayload, "p");
    EXPECT_EQ(paid.packageName, kzq::settings::kPackageName);
    EXPECT_FALSE(paid.orderId.empty());
    EXPECT_GT(paid.purchaseTime, int64_t{1} << 32);
    EXPECT_NE(paid.originalJson.find(paid.orderId), std::string::npos);
    EXPECT_FALSE(paid.signature.empty());
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"GoogleIAB.init", {"true"}},
                            RecordedCall{"GoogleIAB.launchPurchaseFlow", {"kzq.quorvane.coinpackage2", "inapp", "p"}}));
}

TEST_F(GoogleIABBridge, TheQueryFlagIsSetByEitherListAndAnEmptyListGoesAsNull) {
    struct Case {
        std::vector<std::string> inapp;
        std::vector<std::string> subs;
        std::vector<std::string> recorded;
    };
    const Case cases[] = {
        {{}, {}, {"false", "null", "null"}},
        {{"a", "b \xC3\xA9"}, {}, {"true", "[a, b \xC3\xA9]", "null"}},
        {{}, {"s"}, {"true", "null", "[s]"}},
        {{"a"}, {"s", "t"}, {"true", "[a]", "[s, t]"}},
    };
    for (const Case& c : cases) kzq_android_googleiab_queryInventory(c.inapp, c.subs);
    const std::vector<RecordedCall> calls = recordedCalls("GoogleIAB.queryInventory");
    ASSERT_THAT(calls, SizeIs(std::size(cases)));
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].args, cases[i].recorded) << i;
}

TEST_F(GoogleIABBridge, APurchaseRoundTripsThroughConsumeWhole) {
    setAnswer("googleiab.consumeResult", "0");
    const kzq::GooglePlayPurchase sent = samplePurchase();
    kzq_android_googleiab_consume(sent);
    EXPECT_THAT(recordedCalls("GoogleIAB.consume"),
                ElementsAre(RecordedCall{"GoogleIAB.consume",
                                         {"inapp", "GPA.1234-5678", "kzq.quorvane", "kzq.quorvane.coinpackage1",
                                          std::to_string(sent.purchaseTime), "0", "payload \xE2\x9C\x93",
                                          "token.GPA.1234-5678", "{\"orderId\":\"GPA.1234-5678\"}", "c2lnbmF0dXJl"}}));
    // The store answers with the object it was given, read back field by field.
    ASSERT_TRUE(awaitAnswers(1));
    ASSERT_TRUE(answers[0].hasRecord);
    EXPECT_EQ(answers[0].purchase, sent);
    EXPECT_EQ(answers[0].result, 8);  // the store does not hold this purchase
}

TEST_F(GoogleIABBridge, TheInventoryHoldsDetailsAndOwnedPurchasesAndALaterSkuWins) {
    const std::string first = ownAtTheStore("kzq.quorvane.coinpackage1");
    const std::string second = ownAtTheStore("kzq.quorvane.coinpackage1");
    const std::string other = ownAtTheStore("kzq.quorvane.coinpackage3");
    setAnswer("googleiab.price.kzq.quorvane.coinpackage1", "NT$60");
    setAnswer("googleiab.price.sub.monthly",
              "\xE2\x82\xAC"
              "2,99");
    kzq_android_googleiab_queryInventory({"kzq.quorvane.coinpackage1", "kzq.quorvane.coinpackage2"}, {"sub.monthly"});
    ASSERT_TRUE(awaitAnswers(1));
    ASSERT_TRUE(answers[0].hasRecord);
    const kzq::GooglePlayInventory& inventory = answers[0].inventory;
    ASSERT_EQ(inventory.skuDetails.size(), 2u);  // the second package has no price at the store
    EXPECT_EQ(inventory.skuDetails.at("kzq.quorvane.coinpackage1").price, "NT$60");
    EXPECT_EQ(inventory.skuDetails.at("kzq.quorvane.coinpackage1").itemType, "inapp");
    EXPECT_EQ(inventory.skuDetails.at("sub.monthly").price,
              "\xE2\x82\xAC"
              "2,99");
    EXPECT_EQ(inventory.skuDetails.at("sub.monthly").itemType, "subs");
    ASSERT_EQ(inventory.purchases.size(), 2u);
    EXPECT_EQ(inventory.purchases.at("kzq.quorvane.coinpackage1").orderId, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(inventory.purchases.at("kzq.quorvane.coinpackage3").orderId, other);
}

TEST_F(GoogleIABBridge, MissingRecordsAndNullStringsAreDeliveredSafely) {
    struct Case {
        const char* key;
        const char* shape;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"googleiab.purchaseRecord", "none", [] { kzq_android_googleiab_purchase("a", "inapp", ""); }},
        {"googleiab.purchaseRecord", "nullStrings", [] { kzq_android_googleiab_purchase("b", "inapp", ""); }},
        {"googleiab.consumeRecord", "none", [] { kzq_android_googleiab_consume(samplePurchase()); }},
        {"googleiab.consumeRecord", "nullStrings", [] { kzq_android_googleiab_consume(samplePurchase()); }},
        {"googleiab.inventoryRecord", "none", [] { kzq_android_googleiab_queryInventory({"a"}, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.shape);
        setAnswer(c.key, c.shape);
        const size_t before = answers.size();
        c.call();
        ASSERT_TRUE(awaitAnswers(before + 1));
        const Answer& answer = answers.back();
        const bool none = std::string(c.shape) == "none";
        EXPECT_EQ(answer.hasRecord, !none);
        if (!none) {
            EXPECT_EQ(answer.purchase, kzq::GooglePlayPurchase{});
        }
        setAnswer(c.key, "");
    }
    EXPECT_EQ(answers[0].result, 0);  // the result still comes with a missing record
    EXPECT_EQ(answers[4].result, 0);
}

TEST_F(GoogleIABBridge, ScriptedResultCodesAndTheStoresOwnRefusals) {
    setAnswer("googleiab.initResult", "3");
    setAnswer("googleiab.purchaseResult", "1");
    kzq_android_googleiab_init(false);
    kzq_android_googleiab_purchase("a", "inapp", "");
    setAnswer("googleiab.purchaseResult", "0");
    kzq_android_googleiab_purchase("a", "inapp", "");
    kzq_android_googleiab_purchase("a", "inapp", "");  // owned and not consumed: refused
    ASSERT_TRUE(awaitAnswers(4));
    EXPECT_EQ(answers[0].result, 3);
    EXPECT_EQ(answers[1].result, 1);
    EXPECT_FALSE(answers[1].hasRecord);
    EXPECT_EQ(answers[2].result, 0);
    EXPECT_EQ(answers[3].result, 7);
    // Consuming it lets it be bought again.
    kzq_android_googleiab_consume(answers[2].purchase);
    kzq_android_googleiab_purchase("a", "inapp", "");
    ASSERT_TRUE(awaitAnswers(6));
    EXPECT_EQ(answers[4].result, 0);
    EXPECT_EQ(answers[5].result, 0);
    EXPECT_NE(answers[5].purchase.orderId, answers[2].purchase.orderId);
}

}  // namespace
}  // namespace bridgetests
