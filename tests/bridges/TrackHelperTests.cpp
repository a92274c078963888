// Analytics as the services see it: every report of kzq::TrackHelper read off
// the Java stand-ins of Flurry, Facebook app events and AppsFlyer and off
// TalkingData's recording native library, for each combination of started
// services that matters; the bridges reach their Java methods.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/Value.h"
#include "engine/testing/LogCapture.h"
#include "kzq/android/AppsFlyerBridge.h"
#include "kzq/android/FacebookAnalyticsBridge.h"
#include "kzq/android/FlurryBridge.h"
#include "kzq/android/TalkingDataBridge.h"
#include "kzq/platform/TrackHelper.h"
#include "sdk/talkingdata/TalkingData.h"

namespace bridgetests {
namespace {

using kzq::TrackHelper;
using kzq::TrackParams;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TalkingDataCall = talkingdata::RecordedCall;

struct Started {
    bool flurry;
    bool talkingData;
    bool facebook;
    bool appsFlyer;
};
// The values follow the member order: Flurry, TalkingData, Facebook, AppsFlyer.
constexpr Started kAll{true, true, true, true};
constexpr Started kNone{false, false, false, false};

// The services in use as given, every routing flag set, no account, nothing recorded.
void startOnly(const Started& started) {
    // Sets the flags directly instead of calling the start functions, so no service's own start
    // call gets into the record.
    TrackHelper::_useFlurry = started.flurry;
    TrackHelper::_useTalkingData = started.talkingData;
    TrackHelper::_useFacebook = started.facebook;
    TrackHelper::_useAppsFlyer = started.appsFlyer;
    // The routing flags are separate from the started flags above: a generic event reaches a
    // service only when both allow it. A report may change them, so they are set again for each
    // case.
    TrackHelper::setEventUseFlags(true);
    // Without an account TalkingData has nobody to give a level to. This is why the table's level
    // rows expect nothing from it, even with all services started.
    TrackHelper::_tdAccount = nullptr;
    // Cleared last, after all the state is in place, so the next report starts from two empty
    // records.
    clearRecordedCalls();
    talkingdata::clearRecordedCalls();
}

// A generic event as each Java service records it.
std::vector<RecordedCall> toJava(const std::string& name, const std::string& params,
                                 const Started& to = {true, false, true, true}) {
    std::vector<RecordedCall> calls;
    // No parameters means a record with the name alone, a different call from one that carries a
    // map.
    const std::vector<std::string> args =
        params.empty() ? std::vector<std::string>{name} : std::vector<std::string>{name, params};
    // The order Flurry, Facebook, AppsFlyer is part of the expectation, because the records are
    // compared as sequences. The talkingData member is not looked at here, since that service
    // writes to its own record.
    if (to.flurry) calls.push_back({"Flurry.logEvent", args});
    if (to.facebook) calls.push_back({"FacebookAnalytics.logEvent", args});
    if (to.appsFlyer) calls.push_back({"AppsFlyer.logEvent", args});
    return calls;
}

// Joins expected calls in the order they are sent, so a table row can put generic events and
// dedicated calls side by side.
std::vector<RecordedCall> operator+(std::vector<RecordedCall> a, const std::vector<RecordedCall>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TrackHelperRouting : public BridgeTest {
protected:
    // The flags are static and outlive the fixture, so the last case's services would otherwise
    // still be on in the next test.
    void TearDown() override { startOnly(kNone); }
};

TEST_F(TrackHelperRouting, EachReportReachesItsServicesInItsForm) {
    // Eleven entries, one over the limit of ten. The capital K has a smaller byte value than the
    // small k, so it sorts first and k9 is the one left out.
    const TrackParams eleven = {{"K", "0"},  {"k0", "1"}, {"k1", "2"}, {"k2", "3"}, {"k3", "4"}, {"k4", "5"},
                                {"k5", "6"}, {"k6", "7"}, {"k7", "8"}, {"k8", "9"}, {"k9", "10"}};
    const std::string allEleven = "{K=0, k0=1, k1=2, k2=3, k3=4, k4=5, k5=6, k6=7, k7=8, k8=9, k9=10}";
    const std::string firstTen = "{K=0, k0=1, k1=2, k2=3, k3=4, k4=5, k5=6, k6=7, k7=8, k8=9}";
    // The map as text with its keys in byte order. The amounts passed as 0.99 and 2 are both
    // written with two decimals here, while the dedicated calls in the same rows use the shorter
    // form.
    const std::string purchase =
        "{credits=2.00, currency=USD, numItems=1, orderId=GPA.7, paymentMethod=GooglePlay, price=0.99, "
        "productId=coins1, productType=1}";
    // Rating 1, the agreement, adds these two dedicated calls with the value 5 after the generic
    // event. The other results send the generic event alone.
    const std::vector<RecordedCall> ratedAgree = {
        {"FacebookAnalytics.rated", {"ContentTypeAppRating", "IDAppRating", "5"}},
        {"AppsFlyer.rated", {"ContentTypeAppRating", "IDAppRating", "5"}}};
    // Also used as a filter in rows where every service is started: there Flurry gets the generic
    // event while Facebook and AppsFlyer get dedicated calls of their own.
    const Started onlyFlurry{true, false, false, false};
    const Started onlyAppsFlyer{false, false, false, true};
    const Started onlyTalkingData{false, true, false, false};

    // One report with the complete result on both sides. An empty list is a real expectation, that
    // nothing at all was recorded there.
    struct Case {
        const char* what;
        Started started;
        // Kept as a function so that it runs after startOnly has prepared the row's state, not
        // while the table is being built.
        std::function<void()> report;
        std::vector<RecordedCall> java;
        std::vector<TalkingDataCall> talkingData;
    };
    // The sign rows differ in one point: sign-up has a dedicated Facebook call, while sign-in
    // reaches Facebook as a generic event beside Flurry's. With only AppsFlyer started, sign-in is
    // a single dedicated call and no generic event.
    const Case cases[] = {
        {"11 parameters: TalkingData all, the others the 10 smallest keys in byte order", kAll,
         [&] { TrackHelper::eventWithParams("many", eleven); }, toJava("many", firstTen),
         {{"onEvent", {"many", allEleven}}}},
        {"an empty map reaches TalkingData only", kAll, [] { TrackHelper::eventWithParams("empty", TrackParams());  }, {},
         {{"onEvent", {"empty", "{}"}}}},
        {"an event without parameters", kAll, [] { TrackHelper::event("plain"); }, toJava("plain", ""),
         {{"onEvent", {"plain", "null"}}}},
        {"engine values in their text form", {true, false, false, false},
         [] {
             // The input is an unordered map, yet the text expected is sorted by key, n before s,
             // so the order does not depend on hashing.
             TrackHelper::eventWithParams("values", std::unordered_map<std::string, engine::Value>{
                                                        {"n", engine::Value(7)}, {"s", engine::Value("x")}});
         },
         toJava("values", "{n=7, s=x}", onlyFlurry), {}},
        {"rate with no service started", kNone, [] { TrackHelper::rate(1); }, {}, {}},
        {"rate(0)", kAll, [] { TrackHelper::rate(0); }, toJava("Rate", "{result=failed}"),
         {{"onEvent", {"Rate", "{result=failed}"}}}},
        {"rate(7)", kAll, [] { TrackHelper::rate(7); }, toJava("Rate", "{result=failed}"),
         {{"onEvent", {"Rate", "{result=failed}"}}}},
        {"rate(1)", kAll, [] { TrackHelper::rate(1); }, toJava("Rate", "{result=agree}") + ratedAgree,
         {{"onEvent", {"Rate", "{result=agree}"}}}},
        {"rate(2) and rate(3)", onlyAppsFlyer,
         [] {
             // 2 becomes decline and 3 becomes remind. Values outside 1 to 3, such as the 0 and 7
             // above, count as failed.
             TrackHelper::rate(2);
             TrackHelper::rate(3);
         },
         toJava("Rate", "{result=decline}", onlyAppsFlyer) + toJava("Rate", "{result=remind}", onlyAppsFlyer), {}},
        {"sign-up", kAll, [] { TrackHelper::signUp(2, "udid-1"); },
         toJava("signUp", "{accountIdentity=udid-1, accountType=2}", onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.signUp", {"2", "udid-1"}},
                                       {"AppsFlyer.signUp", {"2", "udid-1"}}},
         {{"setAccount", {"udid-1"}}, {"setAccountType", {"udid-1", "13"}}}},
        {"sign-in", kAll, [] { TrackHelper::signIn(2, "udid-1"); },
         toJava("signIn", "{accountIdentity=udid-1, accountType=2}", {true, false, true, false}) +
             std::vector<RecordedCall>{{"AppsFlyer.signIn", {"2", "udid-1"}}},
         {{"setAccount", {"udid-1"}}, {"setAccountType", {"udid-1", "13"}}}},
        {"sign-in with only AppsFlyer", onlyAppsFlyer, [] { TrackHelper::signIn(2, "udid-1"); },
         {{"AppsFlyer.signIn", {"2", "udid-1"}}}, {}},
        {"missions with only Flurry", onlyFlurry,
         [] {
             // Flurry alone gets nothing from missions, although in the next row, with all
             // services started, it does receive the generic mission events.
             TrackHelper::missionBegin("m1");
             TrackHelper::missionCompleted("m1");
             TrackHelper::missionFailed("m1", "timeout");
         },
         {}, {}},
        {"missions", kAll,
         [] {
             TrackHelper::missionBegin("m1");
             // The reason goes to TalkingData only; the generic event for the Java services
             // carries the mission id and nothing else.
             TrackHelper::missionFailed("m1", "timeout");
         },
         toJava("MissionBegin", "{missionId=m1}") + toJava("MissionFailed", "{missionId=m1}"),
         {{"onBegin", {"m1"}}, {"onFailed", {"m1", "timeout"}}}},
        {"a level before any sign-in", onlyTalkingData, [] { TrackHelper::achievedLevel(4, 0); }, {}, {}},
        {"a level", kAll, [] { TrackHelper::achievedLevel(4, 9); },
         toJava("AchievedLevel", "{level=4, score=9}", onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.achievedLevel", {"4"}},
                                       {"AppsFlyer.achievedLevel", {"4", "9"}}},
         {}},
        {"a purchase started: 0.99 and 2 with two decimals", kAll,
         [] { TrackHelper::purchaseStart("GPA.7", "GooglePlay", 0.99f, "USD", "1", "coins1", 1, 2.0f); },
         toJava("PurchaseStart", purchase, onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.purchaseStart", {"0.99", "USD", "1", "coins1", "1"}},
                                       {"AppsFlyer.purchaseStart", {"0.99", "USD", "1", "coins1", "1"}}},
         {{"onChargeRequest", {"GPA.7", "coins1", "0.99", "USD", "2", "GooglePlay"}}}},
        {"a purchase completed", kAll,
         [] { TrackHelper::purchaseCompleted("GPA.7", "GooglePlay", 0.99f, "USD", "1", "coins1", 1, 2.0f); },
         toJava("PurchaseCompleted", purchase, onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.purchaseCompleted", {"0.99", "USD", "1", "coins1", "1"}},
                                       {"AppsFlyer.purchaseCompleted", {"0.99", "USD", "1", "coins1", "1"}}},
         {{"onChargeSuccess", {"GPA.7"}}}},
        {"credits spent", kAll, [] { TrackHelper::spendCredits(12.5f, "hint", 3); },
         toJava("SpendCredits", "{credits=12.50, itemOrService=hint, itemOrServiceNum=3}", onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.spendCredits", {"12.5", "hint", "3"}},
                                       {"AppsFlyer.spendCredits", {"12.5", "hint", "3"}}},
         {{"onPurchase", {"hint", "3", "12.5"}}}},
        {"credits received and items used", kAll,
         [] {
             // Neither report has a Java side, so only TalkingData's record fills, with 5.0
             // written as 5.
             TrackHelper::receiveCredits(5.0f, "bonus");
             TrackHelper::useItemOrService("hint", 2);
         },
         {}, {{"onReward", {"5", "bonus"}}, {"onUse", {"hint", "2"}}}},
        {"a tutorial and an achievement", kAll,
         [] {
             // TalkingData receives both of these as ordinary events with a parameter map, while
             // Facebook and AppsFlyer have a dedicated call for each.
             TrackHelper::completeTutorial("t1");
             TrackHelper::unlockedAchievement("a1");
         },
         toJava("CompleteTutorial", "{tutorialId=t1}", onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.completeTutorial", {"t1"}},
                                       {"AppsFlyer.completeTutorial", {"t1"}}} +
             toJava("UnlockedAchievement", "{achievementId=a1}", onlyFlurry) +
             std::vector<RecordedCall>{{"FacebookAnalytics.unlockedAchievement", {"a1"}},
                                       {"AppsFlyer.unlockedAchievement", {"a1"}}},
         {{"onEvent", {"CompleteTutorial", "{tutorialId=t1}"}},
          {"onEvent", {"UnlockedAchievement", "{achievementId=a1}"}}}},
        {"AppsFlyer's own reports", kAll,
         [] {
             // All four services are started, but these five reports reach AppsFlyer alone and
             // leave no generic event behind.
             TrackHelper::share("s");
             TrackHelper::invite("i");
             TrackHelper::reengage("r");
             TrackHelper::update("u");
             TrackHelper::openedFromPushNotification();
         },
         {{"AppsFlyer.share", {"s"}},
          {"AppsFlyer.invite", {"i"}},
          {"AppsFlyer.reengage", {"r"}},
          {"AppsFlyer.update", {"u"}},
          {"AppsFlyer.openedFromPushNotification", {}}},
         {}},
        {"routing off until the next dedicated report", kAll,
         [] {
             // Silences the generic events a and b for every service. The mission report after
             // them is still sent everywhere and leaves routing switched on, which is why c
             // arrives.
             TrackHelper::setEventUseFlags(false);
             TrackHelper::event("a");
             TrackHelper::eventWithParams("b", TrackParams{{"x", "1"}});
             TrackHelper::missionCompleted("m2");
             TrackHelper::event("c");
         },
         toJava("MissionCompleted", "{missionId=m2}") + toJava("c", ""),
         {{"onCompleted", {"m2"}}, {"onEvent", {"c", "null"}}}},
        {"64-bit integers and doubles as text", onlyFlurry,
         [] {
             TrackParams params;
             // Whole numbers are written without decimals and doubles with two, so 2.0 becomes
             // 2.00. The expected text has cents before price because it follows the keys, not the
             // order of adding.
             TrackHelper::addParam(params, "big", 123456LL);
             TrackHelper::addParam(params, "price", 2.0);
             TrackHelper::addParam(params, "cents", 0.99);
             TrackHelper::eventWithParams("formats", params);
         },
         toJava("formats", "{big=123456, cents=0.99, price=2.00}", onlyFlurry), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts afresh, so neither an account nor a flag left by the row above can
        // affect it.
        startOnly(c.started);
        c.report();
        // Whole sequences are compared, so an extra call, a missing one or a changed order fails
        // the row.
        EXPECT_EQ(recordedCalls(), c.java) << c.what;
        EXPECT_EQ(talkingdata::recordedCalls(), c.talkingData) << c.what;
        // After any report all four routing flags must be on again. One left off would silence its
        // service for every generic event that follows.
        EXPECT_TRUE(TrackHelper::_eventUseFlurry && TrackHelper::_eventUseTalkingData &&
                    TrackHelper::_eventUseFacebook && TrackHelper::_eventUseAppsFlyer)
            << c.what;
    }
}

TEST_F(TrackHelperRouting, MoreThanTenParametersAreCutWithAnErrorLine) {
    // Has to exist before the report, as it collects the lines written while it is alive.
    engine::testing::LogCapture log;
    // With Flurry as the only service started, the cut is reported in exactly one line.
    startOnly({true, false, false, false});
    TrackParams params;
    // Counting from 10 gives p10 to p20, all with two digits, so byte order and number order
    // agree.
    for (int i = 0; i < 11; ++i) params["p" + std::to_string(10 + i)] = "v";
    TrackHelper::eventWithParams("crowded", params);
    EXPECT_THAT(log.lines(), ElementsAre("error:TrackHelper event crowded param count 11 exceeds 10"));
    log.clear();
    // Ten entries are left, p10 to p19, which is the limit itself and must pass without a line.
    params.erase("p20");
    TrackHelper::eventWithParams("full", params);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(TrackHelperRouting, TalkingDataLevelsGoToTheLastAccountSignedIn) {
    startOnly({false, true, false, false});
    // Account type 2 arrives at TalkingData as 13, and type 3 below as 14.
    TrackHelper::signUp(2, "first");
    TrackHelper::achievedLevel(3, 0);
    TrackHelper::signIn(3, "second");
    // The second sign-in replaces the account, so level 4 goes to second while level 3 stays with
    // first.
    TrackHelper::achievedLevel(4, 0);
    EXPECT_EQ(talkingdata::recordedCalls(), (std::vector<TalkingDataCall>{{"setAccount", {"first"}},
                                                                          {"setAccountType", {"first", "13"}},
                                                                          {"setLevel", {"first", "3"}},
                                                                          {"setAccount", {"second"}},
                                                                          {"setAccountType", {"second", "14"}},
                                                                          {"setLevel", {"second", "4"}}}));
    // Account and level reports go straight to the native library, with no Java call on the way.
    EXPECT_THAT(recordedCalls(), IsEmpty());
}

TEST_F(TrackHelperRouting, StartsMarkTheServicesAndStartTheirJavaSides) {
    // Begins with all flags off, so the check that all four are on can only be met by the start
    // calls below.
    startOnly(kNone);
    TrackHelper::startFlurrySession("flurry-key");
    TrackHelper::facebookAnalyticsInit();
    TrackHelper::startTalkingDataSession("td-app", "GooglePlay");
    // The application id in the middle is not handed on: the Java init is recorded with the key
    // and the currency alone.
    TrackHelper::initAppsFlyer("dev-key", "kzq.quorvane", "USD");
    EXPECT_TRUE(TrackHelper::_useFlurry && TrackHelper::_useFacebook && TrackHelper::_useTalkingData &&
                TrackHelper::_useAppsFlyer);
    // The Flurry and AppsFlyer keys are compared in the form recordedSecret gives them, while
    // TalkingData's two arguments are recorded as they are.
    EXPECT_THAT(recordedCalls(), ElementsAre(RecordedCall{"Flurry.startSession", {recordedSecret("flurry-key")}},
                                             RecordedCall{"FacebookAnalytics.init", {}},
                                             RecordedCall{"TalkingData.startSession", {"td-app", "GooglePlay"}},
                                             RecordedCall{"AppsFlyer.init", {recordedSecret("dev-key"), "USD"}}));
    // TalkingData's session starts through its Java class, so all that its native library sees at
    // this point is being given the Java VM.
    EXPECT_EQ(talkingdata::recordedCalls(), (std::vector<TalkingDataCall>{{"setJavaVM", {"set"}}}));
}

TEST_F(TrackHelperRouting, EveryAnalyticsBridgeReachesItsJavaMethod) {
    // The value is a single character of three bytes in UTF-8, so a conversion that assumes one
    // byte per character would show in the Flurry check below.
    const TrackParams one = {{"k", "\xE6\x97\xA5"}};
    // The bridges are called directly, with no service marked as started: the started and routing
    // flags are TrackHelper's business and do not hold these calls back. Apart from the logEvent
    // forms, only the method names are checked, so the argument values are arbitrary.
    kzq_android_flurry_startSession("k");
    kzq_android_flurry_logEvent("e");
    kzq_android_flurry_logEvent("e", one);
    kzq_android_fb_analytics_init();
    kzq_android_fb_analytics_signUp(2, "id");
    kzq_android_fb_analytics_rated("t", "i", 5);
    kzq_android_fb_analytics_completeTutorial("t");
    kzq_android_fb_analytics_unlockedAchievement("a");
    kzq_android_fb_analytics_purchaseStart(1.5f, "USD", "1", "p", 1);
    kzq_android_fb_analytics_purchaseCompleted(1.5f, "USD", "1", "p", 1);
    kzq_android_fb_analytics_achievedLevel(3);
    kzq_android_fb_analytics_spendCredits(1.5f, "i", 2);
    kzq_android_fb_analytics_logEvent("e");
    kzq_android_fb_analytics_logEvent("e", one);
    kzq_android_appsflyer_init("k", "USD");
    kzq_android_appsflyer_signUp(2, "id");
    kzq_android_appsflyer_signIn(2, "id");
    kzq_android_appsflyer_rated("t", "i", 5);
    kzq_android_appsflyer_share("s");
    kzq_android_appsflyer_invite("s");
    kzq_android_appsflyer_reengage("s");
    kzq_android_appsflyer_update("s");
    kzq_android_appsflyer_completeTutorial("t");
    kzq_android_appsflyer_unlockedAchievement("a");
    kzq_android_appsflyer_openedFromPushNotification();
    kzq_android_appsflyer_purchaseStart(1.5f, "USD", "1", "p", 1);
    kzq_android_appsflyer_purchaseCompleted(1.5f, "USD", "1", "p", 1);
    kzq_android_appsflyer_achievedLevel(3, 4);
    kzq_android_appsflyer_spendCredits(1.5f, "i", 2);
    kzq_android_appsflyer_logEvent("e");
    kzq_android_appsflyer_logEvent("e", one);
    kzq_android_talkingdata_startSession("a", "c");

    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
    std::set<std::string> declared;
    for (const char* type : {"kzq/flurry/Flurry", "kzq/facebook/FacebookAnalytics", "kzq/appsflyer/AppsFlyer",
                             "kzq/talkingdata/TalkingData"}) {
        for (const std::string& name : callNamesOf(type)) declared.insert(name);
    }
    // Works in both directions: a Java method without a bridge call above is missing from reached,
    // and a call that no class declares is missing from declared.
    EXPECT_EQ(reached, declared);
    // Both forms of each logEvent arrive, the map as a map.
    EXPECT_THAT(recordedCalls("Flurry.logEvent"),
                ElementsAre(RecordedCall{"Flurry.logEvent", {"e"}},
                            RecordedCall{"Flurry.logEvent", {"e", "{k=\xE6\x97\xA5}"}}));
    // Both forms share one name, so the set above would be complete with either of them. Counting
    // two records shows that each form arrived.
    for (const char* name : {"Flurry.logEvent", "FacebookAnalytics.logEvent", "AppsFlyer.logEvent"}) {
        EXPECT_EQ(recordedCalls(name).size(), 2u) << name;
    }
}

}  // namespace
}  // namespace bridgetests
