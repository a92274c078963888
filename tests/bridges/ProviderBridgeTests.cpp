// The bridges of the other payment providers (MOL, MyCard, Fortumo, BShark SMS,
// China Mobile billing) against the app's Java classes: every bridge function
// reaches its Java method with its arguments converted, every native is
// exported and bound, and the answers, made on each class's own Java thread,
// reach the front end's listeners on the game thread, null strings and
// records read safely.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "kzq/android/BSPayBridge.h"
#include "kzq/android/CMGCBillingBridge.h"
#include "kzq/android/FortumoPayBridge.h"
#include "kzq/android/MOLPayBridge.h"
#include "kzq/android/MyCardPayBridge.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/BSPayInfo.h"
#include "kzq/platform/BSharkPurchaseHelper.h"
#include "kzq/platform/CMGCPurchaseHelper.h"
#include "kzq/platform/FortumoPurchaseHelper.h"
#include "kzq/platform/MOLPurchaseHelper.h"
#include "kzq/platform/MyCardPurchaseHelper.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::chrono::seconds kAnswerWait(20);

// An answer as a listener saw it during the dispatch: its type, its values as
// text, and whether it ran on the game thread.
struct Heard {
    std::string type;
    std::vector<std::string> values;
    bool onGameThread = false;
};

class ProviderBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        kzq::Thread::recordMainThreadId();
    }
    void TearDown() override {
        for (kzq::WEventDispatcher* front : fronts) front->removeAllForListener(this);
    }

    // Listens on a front end for type; read gives the event's values as text.
    void listen(kzq::WEventDispatcher* front, const char* type,
                const std::function<std::vector<std::string>(kzq::WEvent*)>& read) {
        fronts.insert(front);
        front->addEventListener(type, this, [this, read](kzq::WEvent* event) {
            heard.push_back({event->type, read(event), kzq::Thread::isInMainThread()});
        });
    }
    // Hands the Java threads' answers to this (the game) thread until count
    // have arrived or the wait runs out.
    bool awaitAnswers(size_t count) {
        return drainUntil([this, count] { return heard.size() >= count; }, kAnswerWait);
    }
    // The recorded calls' names equal the class's public static methods, and
    // its natives are the ones named, each exported by the process.
    static void expectBridgeStrings(const char* classPath, const std::vector<std::string>& natives) {
        std::set<std::string> reached;
        for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
        const std::vector<std::string> declared = callNamesOf(classPath);
        EXPECT_FALSE(declared.empty()) << classPath;
        EXPECT_EQ(reached, std::set<std::string>(declared.begin(), declared.end()));
        EXPECT_EQ(nativeNamesOf(classPath), natives);
        for (const std::string& name : natives) EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
    }

    std::vector<Heard> heard;
    std::set<kzq::WEventDispatcher*> fronts;
};

std::vector<std::string> molValues(kzq::WEvent* event) {
    const auto* pay = static_cast<kzq::MOLOnFinishPayEvent*>(event);
    return {pay->failed ? "failed" : "paid", pay->paymentId};
}

TEST_F(ProviderBridge, MOLPayOpensItsPageAndAnswersOnItsOwnThread) {
    listen(kzq::MOLPurchaseHelper::getInstance(), kzq::kEventTypeMOLOnFinishPay, molValues);
    kzq_android_molpay_openWebView(960, 640, "http://127.0.0.1:9/mol/pay?paymentId=M\xC3\xA9-1",
                                   "http://127.0.0.1:9/mol/return", "M\xC3\xA9-1");
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"MOLPay.openWebView",
                                         {"960", "640", "http://127.0.0.1:9/mol/pay?paymentId=M\xC3\xA9-1",
                                          "http://127.0.0.1:9/mol/return", "M\xC3\xA9-1"}}));
    expectBridgeStrings("kzq/mol/MOLPay", {"Java_kzq_mol_MOLPay_onFinishPay"});
    // Nothing is delivered while the game thread does not drain its queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(heard, IsEmpty());
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_EQ(heard[0].type, kzq::kEventTypeMOLOnFinishPay);
    EXPECT_EQ(heard[0].values, (std::vector<std::string>{"paid", "M\xC3\xA9-1"}));
    EXPECT_TRUE(heard[0].onGameThread);
    EXPECT_THAT(recordedCalls("MOLPay.unbound"), IsEmpty());
}

TEST_F(ProviderBridge, MOLPayReportsFailuresAndNullPaymentIdsSafely) {
    listen(kzq::MOLPurchaseHelper::getInstance(), kzq::kEventTypeMOLOnFinishPay, molValues);
    struct Case {
        const char* payResult;
        const char* paymentId;  // the id the page reports ("" leaves the one it was opened for)
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"failed", "", {"failed", "P-1"}},
        {"paid", "null", {"paid", ""}},
        {"paid", "other", {"paid", "other"}},
    };
    for (const Case& c : cases) {
        setAnswer("mol.payResult", c.payResult);
        setAnswer("mol.paymentId", c.paymentId[0] != '\0' ? c.paymentId : "P-1");
        kzq_android_molpay_openWebView(1, 1, "http://127.0.0.1:9/p", "http://127.0.0.1:9/r", "P-1");
    }
    ASSERT_TRUE(awaitAnswers(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(heard[i].values, cases[i].values) << i;
}

TEST_F(ProviderBridge, MyCardPayGetsItsCredentialsAndPaymentsAndAnswersWithAPlainEvent) {
    listen(kzq::MyCardPurchaseHelper::getInstance(), kzq::kEventTypeMyCardOnFinishPay,
           [](kzq::WEvent*) { return std::vector<std::string>{}; });
    kzq_android_mycard_init("game \xE6\xB8\xAC", "company-key", false);
    kzq_android_mycard_pay("2,500 coins", "NT$150", "aZ09aZ09aZ09aZ09", "1");
    kzq_android_mycard_changeRealm("realm-1",
                                   "R\xC3\xA9"
                                   "alm");
    kzq_android_mycard_changeCharacter("char-1", "Hero");
    // The key reaches Java, which records its length only.
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"MyCardPay.init", {"game \xE6\xB8\xAC", "<secret of 11 characters>", "false"}},
                            RecordedCall{"MyCardPay.pay", {"2,500 coins", "NT$150", "aZ09aZ09aZ09aZ09", "1"}},
                            RecordedCall{"MyCardPay.changeRealm",
                                         {"realm-1",
                                          "R\xC3\xA9"
                                          "alm"}},
                            RecordedCall{"MyCardPay.changeCharacter", {"char-1", "Hero"}}));
    expectBridgeStrings("kzq/mycard/MyCardPay", {"Java_kzq_mycard_MyCardPay_onFinishPay"});
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_EQ(heard[0].type, kzq::kEventTypeMyCardOnFinishPay);
    EXPECT_TRUE(heard[0].onGameThread);
    EXPECT_THAT(recordedCalls("MyCardPay.unbound"), IsEmpty());
}

std::vector<std::string> fortumoValues(kzq::WEvent* event) {
    const auto* pay = static_cast<kzq::FortumoOnFinishPayEvent*>(event);
    return {std::to_string(pay->status),
            pay->paymentCode,
            std::to_string(pay->messageId),
            pay->extra,
            pay->price,
            pay->currency,
            pay->creditAmount,
            pay->creditName};
}

TEST_F(ProviderBridge, FortumoPayTakesTheMultiplierAsADoubleAndAnswersWithAll64BitsOfItsMessageId) {
    listen(kzq::FortumoPurchaseHelper::getInstance(), kzq::kEventTypeFortumoOnFinishPay, fortumoValues);
    setAnswer("fortumo.credits.pkg", "2500");
    kzq_android_fortumo_init("service-1", "inapp-secret", false);
    kzq_android_fortumo_pay(0, "2,500 coins \xE2\x9C\x93", "pkg", "EUR 1.99", "EUR", 1.5f, 0);
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"FortumoPay.init", {"service-1", "<secret of 12 characters>", "false"}},
                            RecordedCall{"FortumoPay.pay",
                                         {"0", "2,500 coins \xE2\x9C\x93", "pkg", "EUR 1.99", "EUR", "1.5", "0"}}));
    expectBridgeStrings("kzq/fortumo/FortumoPay", {"Java_kzq_fortumo_FortumoPay_onFinishPay"});
    ASSERT_TRUE(awaitAnswers(1));
    EXPECT_TRUE(heard[0].onGameThread);
    const std::vector<std::string>& values = heard[0].values;
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[0], "0");
    EXPECT_GT(std::stoll(values[2]), int64_t{1} << 32);  // the id needs more than 32 bits
    EXPECT_EQ(values[1], "FP-" + values[2]);
    EXPECT_EQ(values[6], "3750");  // 2500 credits x 1.5
    EXPECT_EQ((std::vector<std::string>{values[3], values[4], values[5], values[7]}),
              (std::vector<std::string>{"pkg", "EUR 1.99", "EUR", "coins"}));
    EXPECT_THAT(recordedCalls("FortumoPay.unbound"), IsEmpty());
}

TEST_F(ProviderBridge, FortumoPayNullStringsAndFailuresArriveSafely) {
    listen(kzq::FortumoPurchaseHelper::getInstance(), kzq::kEventTypeFortumoOnFinishPay, fortumoValues);
    for (const char* key : {"fortumo.paymentCode", "fortumo.creditAmount", "fortumo.creditName", "fortumo.extra"}) {
        setAnswer(key, "null");
    }
    setAnswer("fortumo.status", "3");
    kzq_android_fortumo_pay(0, "n", "pkg", "p", "c", 1.0f, 0);
    ASSERT_TRUE(awaitAnswers(1));
    const std::vector<std::string>& values = heard[0].values;
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[0], "3");
    for (const size_t i : {1, 3, 6, 7}) EXPECT_EQ(values[i], "") << i;
}

class BSPayBridge : public ProviderBridge {
protected:
    void SetUp() override {
        ProviderBridge::SetUp();
        kzq::BSharkPurchaseHelper* front = kzq::BSharkPurchaseHelper::getInstance();
        listen(front, kzq::kEventTypeBSharkOnFinishPay, [](kzq::WEvent* event) {
            const auto* pay = static_cast<kzq::BSharkOnFinishPayEvent*>(event);
            return std::vector<std::string>{pay->result, pay->orderId, pay->extra};
        });
        listen(front, kzq::kEventTypeBSharkOnGetPayInfo, [this](kzq::WEvent* event) {
            const auto* info = static_cast<kzq::BSharkOnGetPayInfoEvent*>(event)->info;
            hadInfo = info != nullptr;
            if (info != nullptr) payInfo = *info;
            return std::vector<std::string>{};
        });
    }

    bool hadInfo = false;
    kzq::BSPayInfo payInfo;
};

TEST_F(BSPayBridge, EveryCallReachesBSPayAndEachPaymentAnswersInOrder) {
    setAnswer("bspay.results", "00,01");
    kzq_android_bspay_init("app-1", "app-key-xyz");
    kzq_android_bspay_pay("30");
    kzq_android_bspay_pay("30");
    kzq_android_bspay_pay("90");  // past the scripted results: paid
    kzq_android_bspay_getPayInfo();
    EXPECT_THAT(recordedCalls(), ElementsAre(RecordedCall{"BSPay.init", {"app-1", "<secret of 11 characters>"}},
                                             RecordedCall{"BSPay.pay", {"30"}}, RecordedCall{"BSPay.pay", {"30"}},
                                             RecordedCall{"BSPay.pay", {"90"}}, RecordedCall{"BSPay.getPayInfo", {}}));
    expectBridgeStrings("kzq/bspay/BSPay", {"Java_kzq_bspay_BSPay_onFinishPay", "Java_kzq_bspay_BSPay_onGetPayInfo"});
    ASSERT_TRUE(awaitAnswers(4));
    EXPECT_EQ(heard[0].values, (std::vector<std::string>{"00", "BS-1", "sms:30"}));
    EXPECT_EQ(heard[1].values, (std::vector<std::string>{"01", "BS-2", "sms:30"}));
    EXPECT_EQ(heard[2].values, (std::vector<std::string>{"00", "BS-3", "sms:90"}));
    for (const Heard& answer : heard) EXPECT_TRUE(answer.onGameThread);
    EXPECT_THAT(recordedCalls("BSPay.unbound"), IsEmpty());
}

TEST_F(BSPayBridge, ThePayInfoIsReadWholeAndAMissingOneArrivesAsNull) {
    kzq_android_bspay_getPayInfo();
    ASSERT_TRUE(awaitAnswers(1));
    ASSERT_TRUE(hadInfo);
    EXPECT_EQ(payInfo.errorCode, "0");
    EXPECT_EQ(payInfo.orderId, "BS-info");
    ASSERT_EQ(payInfo.psmsInfos.size(), 2u);
    EXPECT_EQ(payInfo.psmsInfos[0], (kzq::BSPSMSInfo{"1", "coin", "THB", "30", "KZQ", "conf-30", "4541000"}));
    // A null string reads as "".
    EXPECT_EQ(payInfo.psmsInfos[1], (kzq::BSPSMSInfo{"3", "coin", "THB", "90", "KZQ \xC3\xA9", "conf-90", ""}));

    setAnswer("bspay.payInfo", "none");
    setAnswer("bspay.orderId", "null");
    kzq_android_bspay_getPayInfo();
    kzq_android_bspay_pay("30");
    ASSERT_TRUE(awaitAnswers(3));
    EXPECT_FALSE(hadInfo);
    EXPECT_EQ(heard[2].values, (std::vector<std::string>{"00", "", "sms:30"}));
}

TEST_F(ProviderBridge, CMGCBillingChargesAnswersItsQueriesAndReportsEachResult) {
    listen(kzq::CMGCPurchaseHelper::getInstance(), kzq::kEventTypeCMGCBillingResult, [](kzq::WEvent* event) {
        const auto* billed = static_cast<kzq::CMGCBillingResultEvent*>(event);
        return std::vector<std::string>{std::to_string(billed->result), billed->text};
    });
    setAnswer("cmgc.activate.002", "true");
    setAnswer("cmgc.music", "false");
    kzq_android_cmgc_billing_init();
    kzq_android_cmgc_billing_doBilling(true, false, "001");
    EXPECT_FALSE(kzq_android_cmgc_billing_getActivateFlag("001"));
    EXPECT_TRUE(kzq_android_cmgc_billing_getActivateFlag("002"));
    EXPECT_FALSE(kzq_android_cmgc_billing_isMusicEnabled());
    setAnswer("cmgc.music", "true");
    EXPECT_TRUE(kzq_android_cmgc_billing_isMusicEnabled());
    setAnswer("cmgc.result", "4");
    setAnswer("cmgc.text", "null");
    kzq_android_cmgc_billing_doBilling(false, true, "\xE8\xAE\xA1\xE8\xB4\xB9");
    EXPECT_THAT(
        recordedCalls(),
        ElementsAre(
            RecordedCall{"CMGCBilling.init", {}}, RecordedCall{"CMGCBilling.doBilling", {"true", "false", "001"}},
            RecordedCall{"CMGCBilling.getActivateFlag", {"001"}}, RecordedCall{"CMGCBilling.getActivateFlag", {"002"}},
            RecordedCall{"CMGCBilling.isMusicEnabled", {}}, RecordedCall{"CMGCBilling.isMusicEnabled", {}},
            RecordedCall{"CMGCBilling.doBilling", {"false", "true", "\xE8\xAE\xA1\xE8\xB4\xB9"}}));
    expectBridgeStrings("kzq/cmgc/CMGCBilling", {"Java_kzq_cmgc_CMGCBilling_onBillingResult"});
    ASSERT_TRUE(awaitAnswers(2));
    EXPECT_EQ(heard[0].values, (std::vector<std::string>{"0", "billing 001"}));
    EXPECT_EQ(heard[1].values, (std::vector<std::string>{"4", ""}));  // a null string reads as ""
    EXPECT_TRUE(heard[1].onGameThread);
    EXPECT_THAT(recordedCalls("CMGCBilling.unbound"), IsEmpty());
}

}  // namespace
}  // namespace bridgetests
