// The rating prompt against the app's Java class: every bridge function reaches
// its Java method, the set-up sends the store link only on Google Play, nothing
// goes out before the set-up, and each of the player's answers, made on the
// prompt's Java thread, is one event on the game thread.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "kzq/BuildSettings.h"
#include "kzq/android/AppRaterBridge.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/KZQConfig.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/RateHelper.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the prompt at two levels, the bridge functions directly and kzq::RateHelper above them,
// and compares what the Java side recorded with what was sent. setAnswer picks the player's reply
// before a check point asks for it; the reply comes back as an event that RateAnswers collects
// while drainUntil runs on the test's thread. The fixture makes that thread the game thread, which
// the thread check in RateAnswers depends on. The helper, the config pointer and the record of
// calls are shared state, so a test has to measure from a known point.
constexpr const char* kAppRater = "kzq/apprater/AppRater";

// The answers that reached a listener, and whether all came on the game thread.
class RateAnswers {
public:
    // Registers this object for the four answer types. The helper is a singleton that outlives the
    // test's local listener, so the destructor has to take the registrations off again.
    RateAnswers() {
        for (const char* type : kTypes) {
            kzq::RateHelper::getInstance()->addEventListener(type, this, &RateAnswers::onAnswer);
        }
    }
    ~RateAnswers() { kzq::RateHelper::getInstance()->removeAllForListener(this); }
    void onAnswer(kzq::WEvent* event) {
        types.push_back(event->type);
        // Once false it stays false, so a single answer on a wrong thread is still seen after
        // later correct ones.
        onGameThread = onGameThread && kzq::Thread::isInMainThread();
    }
    static constexpr const char* kTypes[] = {
        kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
        kzq::kEventTypeRateDidDeclineToRateApp, kzq::kEventTypeRateDidRequestReminderToRateApp};
    std::vector<std::string> types;
    // Starts true and therefore proves nothing when no answer came; check the number of types
    // first.
    bool onGameThread = true;
};

class RateBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The test's own thread becomes the game thread, the one isInMainThread compares with when
        // drained events run.
        kzq::Thread::recordMainThreadId();
    }
    // One test points this static at a config on its own stack, so it must not survive the test.
    void TearDown() override { kzq::KZQConfigMan::_kzqConfig = nullptr; }
};

TEST_F(RateBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    RateAnswers answers;
    kzq_android_apprater_init(3, 5, 0.5f, 0.5f, false);
    kzq_android_apprater_setRateTitle("t");
    kzq_android_apprater_setRateMsg("m");
    kzq_android_apprater_setButtonLabel("a", "r", "n");
    kzq_android_apprater_setRateUrl("market://details?id=kzq.quorvane");
    kzq_android_apprater_setTestNetworkUrl("");
    kzq_android_apprater_logEvent(false);
    kzq_android_apprater_enablePreviewMode();
    // One check point per answer the player can give.
    for (const char* answer : {"failed", "agree", "decline", "remind"}) {
        // The reply has to be in place before the check point below, which consumes it.
        setAnswer("apprater.answer", answer);
        kzq_android_apprater_checkPrompt();
    }

    // A set of names, so the four check points count as one method: eight set-up and report calls
    // plus checkPrompt give the 9 expected below.
    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
    const std::vector<std::string> declared = callNamesOf(kAppRater);
    EXPECT_EQ(reached, std::set<std::string>(declared.begin(), declared.end()));
    EXPECT_EQ(declared.size(), 9u);

    const std::vector<std::string> natives = nativeNamesOf(kAppRater);
    EXPECT_THAT(
        natives,
        ElementsAre("Java_kzq_apprater_AppRater_onAttemptToRate", "Java_kzq_apprater_AppRater_onConnectNetworkFailed",
                    "Java_kzq_apprater_AppRater_onDeclineToRate", "Java_kzq_apprater_AppRater_onRemindToRate"));
    // With RTLD_DEFAULT the lookup goes through the process's global symbols, so a native that is
    // compiled in but not exported comes back null here.
    for (const std::string& name : natives) EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
    // Fatal on failure, because the order and thread checks below mean something only when all
    // four answers have arrived.
    ASSERT_TRUE(drainUntil([&] { return answers.types.size() == 4; }));
    EXPECT_THAT(answers.types,
                ElementsAre(kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
                            kzq::kEventTypeRateDidDeclineToRateApp, kzq::kEventTypeRateDidRequestReminderToRateApp));
    EXPECT_TRUE(answers.onGameThread);
    EXPECT_THAT(recordedCalls("AppRater.unbound"), IsEmpty());
}

TEST_F(RateBridge, TheSetUpSendsTheStoreLinkOnlyOnGooglePlay) {
    struct Case {
        int releasePlatform;
        std::vector<RecordedCall> after;  // what follows the thresholds, title and labels
    };
    const std::string link = std::string("market://details?id=") + kzq::settings::kPackageName;
    const Case cases[] = {
        {1000, {RecordedCall{"AppRater.setRateUrl", {link}}, RecordedCall{"AppRater.setTestNetworkUrl", {""}}}},
        {1001, {}},
    };
    for (const Case& c : cases) {
        // Names the platform number in a failure message, as both rows run through the same
        // expectations.
        SCOPED_TRACE(c.releasePlatform);
        kzq::KZQConfig channel;
        channel.releasePlatform = c.releasePlatform;
        kzq::KZQConfigMan::_kzqConfig = &channel;
        // The record keeps growing over both rounds; remembering its length lets each round
        // compare just the calls that its own init added.
        const size_t before = recordedCalls().size();
        // 1.5 and 2.25 are exact in binary floating point, so their text form in the record has no
        // rounding digits.
        kzq::RateHelper::getInstance()->init(4, 6, 1.5f, 2.25f, true);
        const std::vector<RecordedCall> all = recordedCalls();
        std::vector<RecordedCall> calls(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        std::vector<RecordedCall> expected = {
            RecordedCall{"AppRater.init", {"4", "6", "1.5", "2.25", "true"}},
            // The localized texts; the keys themselves, as no texts are loaded here.
            RecordedCall{"AppRater.setRateTitle", {"rate.title"}},
            RecordedCall{"AppRater.setButtonLabel", {"rate.agree", "rate.remind", "rate.refuse"}},
        };
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        // The whole slice is compared in order, so with 1001 a stray link call after the labels
        // fails the test just as a missing one does with 1000.
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(RateBridge, NothingGoesOutBeforeTheSetUpAndEverythingAfter) {
    kzq::RateHelper* rate = kzq::RateHelper::getInstance();
    // An answer is ready from the start, so the early check point stays silent because of the
    // missing set-up and not for want of an answer.
    setAnswer("apprater.answer", "agree");
    rate->setMessage("early");
    rate->logEvent(false);
    rate->checkPrompt();
    rate->enablePreviewMode();
    // Holds only while the helper has not been set up before this point.
    EXPECT_THAT(recordedCalls(), IsEmpty());

    rate->init(3, 5, 0.5f, 0.5f, false);
    rate->setMessage("Rate us now and get 7 free coins! \xE2\x98\x85");
    // A null message reaches Java as an empty string, the second entry expected below.
    rate->setMessage(nullptr);
    rate->logEvent(true);
    rate->enablePreviewMode();
    EXPECT_THAT(recordedCalls("AppRater.setRateMsg"),
                ElementsAre(RecordedCall{"AppRater.setRateMsg", {"Rate us now and get 7 free coins! \xE2\x98\x85"}},
                            RecordedCall{"AppRater.setRateMsg", {""}}));
    // Just the later call with true is there: the early one with false was dropped, not kept and
    // sent after init.
    EXPECT_THAT(recordedCalls("AppRater.logEvent"), ElementsAre(RecordedCall{"AppRater.logEvent", {"true"}}));
    EXPECT_THAT(recordedCalls("AppRater.enablePreviewMode"), ::testing::SizeIs(1));
    // Each answer is exactly one event of its type.
    RateAnswers answers;
    rate->checkPrompt();
    ASSERT_TRUE(drainUntil([&] { return !answers.types.empty(); }));
    // With an empty answer the check point still runs but must add no event to the one already
    // received.
    setAnswer("apprater.answer", "");
    rate->checkPrompt();
    // Proving that nothing comes needs a bounded wait: a passing run spends the full 200 ms here,
    // and a second event would end it early.
    EXPECT_FALSE(drainUntil([&] { return answers.types.size() > 1; }, std::chrono::milliseconds(200)));
    EXPECT_THAT(answers.types, ElementsAre(kzq::kEventTypeRateDidAttemptToRateApp));
}

}  // namespace
}  // namespace bridgetests
