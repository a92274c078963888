// The ad networks' bridges against the app's Java classes: every bridge
// function reaches its Java method with its arguments converted, every native
// is exported and bound, and the load results, made on each network's Java
// thread, reach the network managers and the ad locations on the game thread.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/testing/LogCapture.h"
#include "kzq/android/AdMobInterstitialBridge.h"
#include "kzq/android/AmazonAdsInterstitialBridge.h"
#include "kzq/android/ChartboostBridge.h"
#include "kzq/android/MoPubInterstitialBridge.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/AdLocationLoadAdFailedEvent.h"
#include "kzq/platform/AdLocationLoadAdSuccessEvent.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/AdMobInterstitialHelper.h"
#include "kzq/platform/AdMobInterstitialMan.h"
#include "kzq/platform/AdMobInterstitialParam.h"
#include "kzq/platform/AmazonAdsInterstitialConfig.h"
#include "kzq/platform/AmazonAdsInterstitialHelper.h"
#include "kzq/platform/AmazonAdsInterstitialMan.h"
#include "kzq/platform/ChartboostConfig.h"
#include "kzq/platform/ChartboostHelper.h"
#include "kzq/platform/ChartboostInterstitialMan.h"
#include "kzq/platform/ChartboostMoreAppsMan.h"
#include "kzq/platform/ChartboostParam.h"
#include "kzq/platform/ChartboostRewardedVideoMan.h"
#include "kzq/platform/MoPubInterstitialHelper.h"
#include "kzq/platform/MoPubInterstitialMan.h"
#include "kzq/platform/MoPubInterstitialParam.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// An upper bound only: awaitSeen returns as soon as the expected number of events is there, so a
// passing test does not wait this long.
constexpr std::chrono::seconds kAnswerWait(20);
constexpr const char* kAdMob = "kzq/admob/AdMobInterstitial";
constexpr const char* kAmazonAds = "kzq/amazonads/AmazonAdsInterstitial";
constexpr const char* kChartboost = "kzq/chartboost/ChartboostAd";
constexpr const char* kMoPub = "kzq/mopub/MPInterstitial";
// The location number also shows up as the text "1" in the recorded Java arguments and as the 1 in
// "success 1 6".
constexpr int kLobby = 1;

// What the listeners saw, copied during the dispatch: "<type> <result>
// <location> <text>" for the front ends' events, "success <location>
// <platform>" and "failed <location>" for the locations'.
class AdNetworkBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Makes the thread that runs the test the game thread, which is what isInMainThread
        // compares with when the listeners note an event.
        kzq::Thread::recordMainThreadId();
        kzq::AdMan::_ed.addEventListener(kzq::kEventTypeAdLocationLoadAdSuccess, this, &AdNetworkBridge::onLoaded);
        kzq::AdMan::_ed.addEventListener(kzq::kEventTypeAdLocationLoadAdFailed, this, &AdNetworkBridge::onFailed);
    }
    void TearDown() override {
        // The dispatcher is static and the front ends are shared instances, so listeners left
        // behind would be called in later tests with a fixture that is gone.
        kzq::AdMan::_ed.removeAllForListener(this);
        for (kzq::WEventDispatcher* helper : helpers()) helper->removeAllForListener(this);
        // These registries are static too, and some tests enter managers that live on their own
        // stack; emptying them keeps such addresses from reaching the next test.
        kzq::AdMan::_locationMans.clear();
        kzq::AdMan::_supportedAdMans.clear();
        kzq::AdMan::_supportedAdLocations.clear();
    }

    // The four front ends whose listeners TearDown removes. A network added to
    // listenToTheFrontEnds has to be added here as well.
    static std::vector<kzq::WEventDispatcher*> helpers() {
        return {kzq::AdMobInterstitialHelper::getInstance(), kzq::AmazonAdsInterstitialHelper::getInstance(),
                kzq::ChartboostHelper::getInstance(), kzq::MoPubInterstitialHelper::getInstance()};
    }

    // Every event of every front end, noted as it arrives.
    void listenToTheFrontEnds() {
        auto* adMob = kzq::AdMobInterstitialHelper::getInstance();
        adMob->addEventListener(kzq::kEventTypeAdMobInterstitialOnFinishLoadAd, this, [this](kzq::WEvent* e) {
            const auto* loaded = static_cast<kzq::AdMobInterstitialOnFinishLoadAdEvent*>(e);
            note("admob", loaded->result, loaded->location, loaded->message);
        });
        auto* amazon = kzq::AmazonAdsInterstitialHelper::getInstance();
        amazon->addEventListener(kzq::kEventTypeAmazonAdsInterstitialOnFinishLoadAd, this, [this](kzq::WEvent* e) {
            const auto* loaded = static_cast<kzq::AmazonAdsInterstitialOnFinishLoadAdEvent*>(e);
            // This event is noted without a text, so its entry ends in a space, as in "amazonads 0
            // 2 ".
            note("amazonads", loaded->result, loaded->location, "");
        });
        auto* chartboost = kzq::ChartboostHelper::getInstance();
        // The three cache events share one event class, so one listener serves them and the
        // event's own type becomes the first word of the entry.
        for (const char* type :
             {kzq::kEventTypeChartboostOnFinishCacheInterstitial, kzq::kEventTypeChartboostOnFinishCacheRewardedVideo,
              kzq::kEventTypeChartboostOnFinishCacheMoreApps}) {
            chartboost->addEventListener(type, this, [this](kzq::WEvent* e) {
                const auto* cached = static_cast<kzq::ChartboostOnFinishCacheEvent*>(e);
                note(cached->type, cached->result, cached->location, cached->message);
            });
        }
        chartboost->addEventListener(kzq::kEventTypeChartboostOnCompleteRewardedVideo, this, [this](kzq::WEvent* e) {
            const auto* watched = static_cast<kzq::ChartboostOnCompleteRewardedVideoEvent*>(e);
            // Here first fills the result column and second the location column: "10 4 Home" is
            // first 10, second 4 and text Home.
            note(watched->type, watched->first, watched->second, watched->text);
        });
        auto* moPub = kzq::MoPubInterstitialHelper::getInstance();
        moPub->addEventListener(kzq::kEventTypeMoPubInterstitialOnFinishLoadAd, this, [this](kzq::WEvent* e) {
            const auto* loaded = static_cast<kzq::MoPubInterstitialOnFinishLoadAdEvent*>(e);
            // MoPub reports a flag instead of a code, so 1 means loaded here, whereas a load that
            // worked is noted as 0 for the other networks.
            note("mopub", loaded->success ? 1 : 0, loaded->location, loaded->message);
        });
    }

    // Hands the Java threads' answers to this (the game) thread until count
    // have arrived or the wait runs out.
    bool awaitSeen(size_t count) {
        // The count is the total since the test began, not the number of new events: a test that
        // has seen one event and waits for one more passes 2.
        return drainUntil([this, count] { return seen.size() >= count; }, kAnswerWait);
    }

    // Entries in order of arrival. Across networks that order is not fixed, so tests with several
    // networks answering compare a multiset instead.
    std::vector<std::string> seen;
    // Once an event arrives on another thread this stays false, so a single check at the end of a
    // test covers the events noted before it.
    bool allOnGameThread = true;

private:
    void note(const std::string& what, int result, int location, const std::string& text) {
        allOnGameThread = allOnGameThread && kzq::Thread::isInMainThread();
        seen.push_back(what + " " + std::to_string(result) + " " + std::to_string(location) + " " + text);
    }
    void onLoaded(kzq::WEvent* event) {
        const auto* loaded = static_cast<kzq::AdLocationLoadAdSuccessEvent*>(event);
        allOnGameThread = allOnGameThread && kzq::Thread::isInMainThread();
        // The platform comes from the manager that delivered the ad, so the entry shows which
        // network won: "success 1 6" is location 1 served by platform 6, MoPub.
        seen.push_back("success " + std::to_string(loaded->location) + " " +
                       std::to_string(loaded->adMan->getAdPlatform()));
    }
    void onFailed(kzq::WEvent* event) {
        seen.push_back("failed " + std::to_string(static_cast<kzq::AdLocationLoadAdFailedEvent*>(event)->location));
    }
};

TEST_F(AdNetworkBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    listenToTheFrontEnds();
    // Each load and cache call uses a location of its own, 1 to 6, so an answer that comes back
    // can be matched to the call that caused it.
    kzq_android_admob_interstitial_init();
    kzq_android_admob_interstitial_addTestDeviceId("device");
    kzq_android_admob_interstitial_loadAd(1, "unit");
    kzq_android_admob_interstitial_showAd(1, "unit");
    kzq_android_amazon_ads_interstitial_init("key");
    kzq_android_amazon_ads_interstitial_enableDebug(true);
    kzq_android_amazon_ads_interstitial_enableGeoLocation(true);
    kzq_android_amazon_ads_interstitial_setFloorPrice(0.25f);
    kzq_android_amazon_ads_interstitial_setAdvancedOption("k", "v");
    kzq_android_amazon_ads_interstitial_loadAd(2);
    kzq_android_amazon_ads_interstitial_showAd(2);
    kzq_android_chartboost_init("app", "signature");
    kzq_android_chartboost_cacheInterstitial(3, "Home");
    kzq_android_chartboost_cacheRewardedVideo(4, "Home");
    kzq_android_chartboost_cacheMoreApps(5, "Home");
    kzq_android_chartboost_showInterstitial(3, "Home");
    kzq_android_chartboost_showRewardedVideo(4, "Home");
    kzq_android_chartboost_showMoreApps(5, "Home");
    kzq_android_mopub_interstitial_init();
    kzq_android_mopub_interstitial_loadAd(6, "phone");
    kzq_android_mopub_interstitial_showAd(6, "phone");

    // Names are gathered as sets, because what counts is that a method was reached, not how often
    // or in which order.
    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) reached.insert(call.name);
    std::set<std::string> declared;
    for (const char* type : {kAdMob, kAmazonAds, kChartboost, kMoPub}) {
        for (const std::string& name : callNamesOf(type)) declared.insert(name);
    }
    // Equality checks both directions: a declared method that no bridge function calls fails, and
    // so does a call under a name the Java types do not declare.
    EXPECT_EQ(reached, declared);
    // 4 for AdMob, 7 for Amazon Ads, 7 for Chartboost and 3 for MoPub. Without the fixed number,
    // two empty sets would also compare equal. A new Java method needs a call above and a higher
    // count here.
    EXPECT_THAT(declared, SizeIs(21));

    struct Natives {
        const char* type;
        std::vector<std::string> names;
    };
    const Natives natives[] = {
        {kAdMob, {"Java_kzq_admob_AdMobInterstitial_onFinishLoadAd"}},
        {kAmazonAds, {"Java_kzq_amazonads_AmazonAdsInterstitial_onFinishLoadAd"}},
        {kChartboost,
         {"Java_kzq_chartboost_ChartboostAd_onCompleteRewardedVideo",
          "Java_kzq_chartboost_ChartboostAd_onFinishCacheInterstitial",
          "Java_kzq_chartboost_ChartboostAd_onFinishCacheMoreApps",
          "Java_kzq_chartboost_ChartboostAd_onFinishCacheRewardedVideo"}},
        {kMoPub, {"Java_kzq_mopub_MPInterstitial_onFinishLoadAd"}},
    };
    for (const Natives& n : natives) {
        // The lists are compared as vectors, so the order of the names matters as well as their
        // spelling.
        EXPECT_EQ(nativeNamesOf(n.type), n.names) << n.type;
        // dlsym with RTLD_DEFAULT searches the global symbol scope by name, so a native that is
        // compiled but hidden, or whose name is misspelt, gives null here.
        for (const std::string& name : n.names) EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
    }
    // Bound: each native was called from its network's thread and reached the
    // listeners on this one. The networks answer apart, so only each one's own
    // order is fixed.
    ASSERT_TRUE(awaitSeen(7));
    EXPECT_TRUE(allOnGameThread);
    // A multiset ignores the order of arrival but still counts duplicates, so an answer delivered
    // twice would fail. The seven are the three loads, the three caches and the completed video.
    const std::multiset<std::string> answers(seen.begin(), seen.end());
    EXPECT_EQ(
        answers,
        (std::multiset<std::string>{
            "admob 0 1 loaded unit", "amazonads 0 2 ", "kEventTypeOnFinishCacheInterstitial 0 3 cached Home",
            "kEventTypeOnFinishCacheRewardedVideo 0 4 cached Home", "kEventTypeOnFinishCacheMoreApps 0 5 cached Home",
            "kEventTypeOnCompleteRewardedVideo 10 4 Home", "mopub 1 6 loaded phone"}));
    for (const char* type : {"AdMobInterstitial", "AmazonAdsInterstitial", "ChartboostAd", "MPInterstitial"}) {
        EXPECT_THAT(recordedCalls(std::string(type) + ".unbound"), IsEmpty()) << type;
    }
}

TEST_F(AdNetworkBridge, ArgumentsArriveUnchangedAndSecretsAreRecordedOnlyAsDigests) {
    // The text mixes ASCII with a three-byte and a four-byte UTF-8 sequence. Java strings hold the
    // four-byte one as two chars, and JNI's modified UTF-8 encodes it differently from standard
    // UTF-8, so a conversion that confuses the two would change it.
    const std::string unit = "ca-app-pub-\xE6\x97\xA5/\xF0\x9F\x8E\xB0";
    setAnswer("admob.silent", "true");
    setAnswer("amazonads.silent", "true");
    setAnswer("mopub.silent", "true");
    // Pairs a bridge call with the record it must leave: the Java method's name and its arguments
    // as text. For keys and signatures the expected argument is built by recordedSecret, so the
    // plain value is never what is looked for.
    struct Case {
        std::function<void()> call;
        RecordedCall recorded;
    };
    // The numbers cover a negative location, the largest 32-bit int and 1.5, which a float holds
    // exactly and which therefore prints without rounding digits. The empty unit checks that an
    // empty text still arrives as an argument.
    const Case cases[] = {
        {[&] { kzq_android_admob_interstitial_loadAd(-7, unit); }, {"AdMobInterstitial.loadAd", {"-7", unit}}},
        {[&] { kzq_android_admob_interstitial_showAd(2147483647, ""); },
         {"AdMobInterstitial.showAd", {"2147483647", ""}}},
        {[] { kzq_android_amazon_ads_interstitial_enableDebug(false); },
         {"AmazonAdsInterstitial.enableDebug", {"false"}}},
        {[] { kzq_android_amazon_ads_interstitial_setFloorPrice(1.5f); },
         {"AmazonAdsInterstitial.setFloorPrice", {"1.5"}}},
        {[] { kzq_android_amazon_ads_interstitial_setAdvancedOption("pj", "\xC3\xA9t\xC3\xA9"); },
         {"AmazonAdsInterstitial.setAdvancedOption", {"pj", "\xC3\xA9t\xC3\xA9"}}},
        {[] { kzq_android_amazon_ads_interstitial_init("amazon-key \xE2\x9C\x93"); },
         {"AmazonAdsInterstitial.init", {recordedSecret("amazon-key \xE2\x9C\x93")}}},
        {[] { kzq_android_chartboost_init("cb-app", "cb-sig \xE2\x9C\x93"); },
         {"ChartboostAd.init", {"cb-app", recordedSecret("cb-sig \xE2\x9C\x93")}}},
        {[&] { kzq_android_chartboost_showMoreApps(5, unit); }, {"ChartboostAd.showMoreApps", {"5", unit}}},
        {[&] { kzq_android_mopub_interstitial_loadAd(6, unit); }, {"MPInterstitial.loadAd", {"6", unit}}},
    };
    for (const Case& c : cases) c.call();
    std::vector<RecordedCall> expected;
    for (const Case& c : cases) expected.push_back(c.recorded);
    // The complete list is compared in call order, so an extra, lost or swapped call fails as well
    // as a changed argument.
    EXPECT_EQ(recordedCalls(), expected);
}

TEST_F(AdNetworkBridge, NullTextsAndFailureCodesComeThroughTheNatives) {
    listenToTheFrontEnds();
    // A null message from Java has to come out as an empty text: with result 3 at location 1 the
    // entry is "admob 3 1 " with nothing after the last space.
    setAnswer("admob.loadMessage", "null");
    setAnswer("admob.loadResult", "3");
    // A negative code checks that the sign survives the way from Java to the event.
    setAnswer("amazonads.loadResult", "-1");
    setAnswer("chartboost.cacheMessage", "null");
    setAnswer("chartboost.cacheResult", "2");
    setAnswer("mopub.loadSuccess", "false");
    setAnswer("mopub.loadMessage", "null");
    kzq_android_admob_interstitial_loadAd(1, "u");
    kzq_android_amazon_ads_interstitial_loadAd(1);
    kzq_android_chartboost_cacheInterstitial(1, "l");
    kzq_android_mopub_interstitial_loadAd(1, "u");
    // One answer from each of the four networks. They come from separate threads, hence the
    // multiset below.
    ASSERT_TRUE(awaitSeen(4));
    const std::multiset<std::string> answers(seen.begin(), seen.end());
    EXPECT_EQ(answers, (std::multiset<std::string>{"admob 3 1 ", "amazonads -1 1 ",
                                                   "kEventTypeOnFinishCacheInterstitial 2 1 ", "mopub 0 1 "}));
}

// Priorities {AdMob 2, MoPub 1} at the lobby, both managers started.
class AdNetworkRoad : public AdNetworkBridge {
protected:
    // The keys are the platform numbers that the configuration and the "success" entries use: 1
    // for AdMob, 6 for MoPub. The base SetUp runs first because it registers the listeners for the
    // location events.
    void SetUp() override {
        AdNetworkBridge::SetUp();
        kzq::AdMan::_supportedAdMans = {{1, kzq::AdMobInterstitialMan::getInstance()},
                                        {6, kzq::MoPubInterstitialMan::getInstance()}};
        kzq::AdMan::_supportedAdLocations = {kLobby};
    }
    void configureLobby() {
        // These inits reach Java and are recorded, so a test that compares all recorded calls has
        // to expect them ahead of the loads, AdMob's first.
        for (const auto& entry : kzq::AdMan::_supportedAdMans) entry.second->init();
        kzq::AdLocationConfig config;
        config.adLocation = kLobby;
        config.adChooseAlgo = 1;
        // Platform number to priority. The larger priority is asked first, so AdMob with 2 goes
        // before MoPub with 1.
        config.algoParams = {{1, 2}, {6, 1}};
        // Each platform's parameters are a JSON text with that network's own keys; MoPub's carries
        // two units, of which one is picked by screen size.
        config.adParams = {{1, R"({"adUnitId": "admob-unit"})"},
                           {6, R"({"adUnitIdForPhone": "phone-unit", "adUnitIdForTablet": "tablet-unit"})"}};
        kzq::AdMan::addAdLocationConfig(&config);
    }
};

TEST_F(AdNetworkRoad, AFailingNetworkFallsBackToTheNextThroughTheJavaSide) {
    configureLobby();
    // A result other than 0 is a failed load for AdMob, which makes the location turn to MoPub.
    setAnswer("admob.loadResult", "3");
    kzq::AdMan::loadAd(kLobby);
    ASSERT_TRUE(awaitSeen(1));
    // AdMob's failure leaves no entry of its own: the location reports one outcome for the whole
    // chain, here location 1 served by platform 6.
    EXPECT_THAT(seen, ElementsAre("success 1 6"));
    EXPECT_TRUE(allOnGameThread);
    kzq::AdMan::showAd(kLobby);
    // The show goes to MoPub alone, the network that loaded, and with the same unit its load used.
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"AdMobInterstitial.init", {}}, RecordedCall{"MPInterstitial.init", {}},
                            RecordedCall{"AdMobInterstitial.loadAd", {"1", "admob-unit"}},
                            RecordedCall{"MPInterstitial.loadAd", {"1", "phone-unit"}},
                            RecordedCall{"MPInterstitial.showAd", {"1", "phone-unit"}}));

    // Both fail: the location gives up and says so.
    setAnswer("mopub.loadSuccess", "false");
    // AdMob still answers 3 from the setting above, so both networks now fail. The wait is for 2
    // because the first success is still in seen.
    kzq::AdMan::loadAd(kLobby);
    ASSERT_TRUE(awaitSeen(2));
    EXPECT_THAT(seen, ElementsAre("success 1 6", "failed 1"));
}

TEST_F(AdNetworkRoad, ALateAnswerOfTheReplacedNetworkIsIgnored) {
    configureLobby();
    // AdMob's Java side stays quiet, so the test itself decides when its answers come and what
    // they say.
    setAnswer("admob.silent", "true");
    kzq::AdMan::loadAd(kLobby);
    kzq::AdMan::showAd(kLobby);  // before AdMob answers: the location is idle again
    // Has to be set before AdMob's failure below, which starts MoPub's load; otherwise MoPub's own
    // answer could come in besides the one made by hand.
    setAnswer("mopub.silent", "true");
    kzq::AdMan::loadAd(kLobby);  // AdMob again
    // AdMob's failure puts MoPub in charge; then AdMob's late success.
    kzq::AdMobInterstitialHelper::getInstance()->onFinishLoadAd(1, kLobby, "");
    // AdMob was asked twice, so a second answer can still turn up after the first one failed.
    // MoPub is in charge by then; if this success counted, seen would hold "success 1 1".
    kzq::AdMobInterstitialHelper::getInstance()->onFinishLoadAd(0, kLobby, "");
    EXPECT_THAT(seen, IsEmpty());
    // The helpers are called directly on the game thread, so the outcome can be checked at once
    // without awaitSeen.
    kzq::MoPubInterstitialHelper::getInstance()->onFinishLoadAd(true, kLobby, "");
    EXPECT_THAT(seen, ElementsAre("success 1 6"));
}

TEST_F(AdNetworkRoad, MoPubTakesTheTabletUnitFromATabletsScreenEitherWayRound) {
    struct Case {
        float width;
        float height;
        const char* unit;
    };
    // The cases fit one rule: a tablet has a longer side of at least 1024 and a shorter side of at
    // least 768. 1024 x 768 just passes, while 1023 x 768 and 1024 x 767 each miss by one and get
    // the phone unit. The swapped pairs show that orientation does not matter.
    const Case cases[] = {
        {1280, 800, "tablet-unit"}, {800, 1280, "tablet-unit"}, {1024, 768, "tablet-unit"},
        {768, 1024, "tablet-unit"}, {1024, 600, "phone-unit"},  {600, 1024, "phone-unit"},
        {1023, 768, "phone-unit"},  {1024, 767, "phone-unit"},  {2560, 1600, "tablet-unit"},
    };
    setAnswer("mopub.silent", "true");
    // The units go straight to the manager, so neither priorities nor a location's configuration
    // play a part in this test.
    kzq::MoPubInterstitialParam units;
    units.adUnitIdForPhone = "phone-unit";
    units.adUnitIdForTablet = "tablet-unit";
    for (const Case& c : cases) {
        // Set before init and loadAd, so both run with this case's screen size.
        engine::Director::getInstance()->getOpenGLView()->setFrameSize(engine::Size(c.width, c.height));
        kzq::MoPubInterstitialMan* moPub = kzq::MoPubInterstitialMan::getInstance();
        moPub->init();
        moPub->loadAd(kLobby, &units);
        const std::vector<RecordedCall> loads = recordedCalls("MPInterstitial.loadAd");
        // back() on an empty vector is undefined, so the test stops here if no load was recorded.
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.back().args, (std::vector<std::string>{"1", c.unit})) << c.width << " x " << c.height;
    }
}

TEST_F(AdNetworkBridge, ParametersOfAnotherNetworkOrNoneAreDropped) {
    kzq::AdMobInterstitialParam adMobUnit;
    adMobUnit.adUnitId = "u";
    kzq::ChartboostParam cbLocation;
    cbLocation.cbLocation = "l";
    // Declared before the cases because the table holds its address.
    kzq::ChartboostRewardedVideoMan rewarded;
    struct Case {
        kzq::AdMan* man;
        const kzq::AdParam* wrong;
    };
    // Each manager is paired with a parameter object of another network's class, so the manager
    // has to tell the classes apart itself before reading a field.
    const Case cases[] = {
        {kzq::AdMobInterstitialMan::getInstance(), &cbLocation},
        {kzq::ChartboostInterstitialMan::getInstance(), &adMobUnit},
        {&rewarded, &adMobUnit},
        {kzq::MoPubInterstitialMan::getInstance(), &adMobUnit},
    };
    for (const Case& c : cases) {
        // Runs every case with the wrong object and with none: 4 managers, 2 parameters and 2
        // calls make 16 calls, none of which may reach Java. The cast gives both list elements the
        // same type, which the braced list needs.
        for (const kzq::AdParam* param : {c.wrong, static_cast<const kzq::AdParam*>(nullptr)}) {
            c.man->loadAd(kLobby, param);
            c.man->showAd(kLobby, param);
        }
    }
    EXPECT_THAT(recordedCalls(), IsEmpty());
    // Amazon Ads serves by location alone.
    kzq::AmazonAdsInterstitialMan::getInstance()->showAd(kLobby, nullptr);
    EXPECT_THAT(recordedCalls(), ElementsAre(RecordedCall{"AmazonAdsInterstitial.showAd", {"1"}}));
}

TEST_F(AdNetworkBridge, EachChartboostKindHearsOnlyItsOwnCacheResults) {
    kzq::ChartboostRewardedVideoMan rewarded;
    kzq::ChartboostMoreAppsMan moreApps;
    // The three kinds are separate platforms, 3 for interstitials, 4 for rewarded videos and 5 for
    // more apps, but they share one ChartboostHelper and so one source of events.
    kzq::AdMan::_supportedAdMans = {{3, kzq::ChartboostInterstitialMan::getInstance()}, {4, &rewarded}, {5, &moreApps}};
    kzq::AdMan::_supportedAdLocations = {4};
    for (const auto& entry : kzq::AdMan::_supportedAdMans) entry.second->init();
    kzq::AdLocationConfig config;
    config.adLocation = 4;
    config.adChooseAlgo = 1;
    // Rewarded video has the highest priority, 3, and is asked first; more apps with 2 and the
    // interstitial with 1 would follow if it failed.
    config.algoParams = {{3, 1}, {4, 3}, {5, 2}};
    config.adParams = {{3, R"({"cbLocation": "a"})"}, {4, R"({"cbLocation": "b"})"}, {5, R"({"cbLocation": "c"})"}};
    kzq::AdMan::addAdLocationConfig(&config);
    kzq::AdMan::loadAd(4);
    ASSERT_TRUE(awaitSeen(1));
    // The first 4 is the location and the second the platform; the two numbers merely coincide in
    // this test.
    EXPECT_THAT(seen, ElementsAre("success 4 4"));
    kzq::AdMan::showAd(4);
    // No ChartboostAd.init is recorded although the managers were initialised above: for
    // Chartboost that call comes with the account values, not with init.
    EXPECT_THAT(recordedCalls(), ElementsAre(RecordedCall{"ChartboostAd.cacheRewardedVideo", {"4", "b"}},
                                             RecordedCall{"ChartboostAd.showRewardedVideo", {"4", "b"}}));
    // The other kinds' results for the location are not the rewarded video's.
    kzq::AdMan::loadAd(4);
    // Failures of the other two kinds at the same location, made while the rewarded video is still
    // loading. Its own answer is handed over only in awaitSeen, so these two come first; if either
    // counted, the location would move on to more apps and the second entry would not be "success
    // 4 4".
    kzq::ChartboostHelper::getInstance()->onFinishCacheInterstitial(1, 4, "");
    kzq::ChartboostHelper::getInstance()->onFinishCacheMoreApps(1, 4, "");
    ASSERT_TRUE(awaitSeen(2));
    EXPECT_THAT(seen, ElementsAre("success 4 4", "success 4 4"));
}

TEST_F(AdNetworkBridge, AccountValuesStartEachSdkOnceAndNoSecretIsLogged) {
    // Has to exist before the first configuration call, so that the messages of all of them are
    // captured.
    engine::testing::LogCapture log;
    kzq::ChartboostRewardedVideoMan rewarded;
    kzq::ChartboostMoreAppsMan moreApps;
    kzq::AdMan::_supportedAdMans = {{2, kzq::AmazonAdsInterstitialMan::getInstance()},
                                    {3, kzq::ChartboostInterstitialMan::getInstance()},
                                    {4, &rewarded},
                                    {5, &moreApps}};
    const std::string signatures[] = {"first-signature", "second-signature", "no-id-signature"};
    kzq::ChartboostConfig chartboost;
    chartboost.appSignature = signatures[2];  // no id yet: refused
    // The same record goes to all three kinds, as they share one account. With no application id
    // none of these calls may start the SDK.
    for (int platform : {3, 4, 5}) kzq::AdMan::setAdPlatformConfig(platform, &chartboost);
    chartboost.appId = "cb-app";
    chartboost.appSignature = signatures[0];
    // Three calls with a full record, but one ChartboostAd.init in the list below: the first
    // starts the SDK and the other two find it started.
    for (int platform : {3, 4, 5}) kzq::AdMan::setAdPlatformConfig(platform, &chartboost);
    chartboost.appId = "cb-other";
    chartboost.appSignature = signatures[1];
    // Different values after the start change nothing: no second init is recorded and getAppId
    // still gives "cb-app".
    kzq::AdMan::setAdPlatformConfig(3, &chartboost);  // a second server message
    kzq::AdMan::setAdPlatformConfig(6, &chartboost);  // not in this build

    kzq::AmazonAdsInterstitialConfig amazon;
    kzq::AdMan::setAdPlatformConfig(2, &amazon);  // no key: refused
    amazon.appKey = "amazon-key";
    kzq::AdMan::setAdPlatformConfig(2, &amazon);
    kzq::AdMan::setAdPlatformConfig(2, &chartboost);  // not Amazon's record

    // Eleven configuration calls leave just these two records, in the order in which the first
    // complete values arrived, with both secrets as digests.
    EXPECT_THAT(recordedCalls(),
                ElementsAre(RecordedCall{"ChartboostAd.init", {"cb-app", recordedSecret(signatures[0])}},
                            RecordedCall{"AmazonAdsInterstitial.init", {recordedSecret("amazon-key")}}));
    EXPECT_EQ(kzq::ChartboostHelper::getInstance()->getAppId(), "cb-app");
    // The refusals must be visible in the log: each message names the function and what was
    // absent, but not the values that came with it.
    EXPECT_TRUE(log.contains("error:ChartboostHelper::init, no application id"));
    EXPECT_TRUE(log.contains("error:AmazonAdsInterstitialMan::setAdPlatformConfig, no application key"));
    EXPECT_TRUE(log.contains("error:AdMan::setAdPlatformConfig, ad platform 6 is not supported"));
    // Searches every captured line for all four secrets, including the signatures that were
    // refused or came too late, since an error message could repeat those too.
    for (const std::string& line : log.lines()) {
        for (const std::string& hidden : {signatures[0], signatures[1], signatures[2], std::string("amazon-key")}) {
            EXPECT_EQ(line.find(hidden), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace bridgetests
