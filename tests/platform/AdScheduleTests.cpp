// The ad schedule under stepped frames (1/60 s): waits drawn from the server's
// interval table by the count of shown ads, the lobby-return and foreground
// shows with their delays, switching ads on and off, and the table checked
// when it is applied. The scheduler is configured once per process, as in the
// game, so each test starts it afresh in its own process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/AdMan.h"
#include "support/FakeAdNetwork.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::FakeAdNetwork;

constexpr int kLobby = 1;
constexpr int kScheduled = 4;
constexpr int kFramesPerSecond = 60;

kzq::AdLogicConfig logic(const std::string& json) {
    kzq::AdLogicConfig config;
    EXPECT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode(json, config)) << json;
    return config;
}

// One network (AdMob's id) serving the lobby and the scheduled location.
class AdScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        kzq::Random::seed(121);
        kzq::AdMan::_supportedAdMans = {{1, &network}};
        kzq::AdMan::_supportedAdLocations = {kLobby, kScheduled};
        for (const int location : {kLobby, kScheduled}) {
            kzq::AdLocationConfig config;
            config.adLocation = location;
            config.adChooseAlgo = 1;
            config.algoParams = {{1, 1}};
            config.adParams = {{1, "{\"unit\": \"u\"}"}};
            kzq::AdMan::addAdLocationConfig(&config);
        }
    }
    void TearDown() override {
        kzq::AdMan::_locationMans.clear();
        kzq::AdMan::_supportedAdMans.clear();
        kzq::AdMan::_supportedAdLocations.clear();
    }

    // Steps frames until the network is asked to show, at most limit seconds;
    // the frames it took, or -1.
    int framesToNextShow(double limit) {
        const size_t before = shows();
        const int most = static_cast<int>(limit * kFramesPerSecond);
        for (int frame = 1; frame <= most; ++frame) {
            engine.step();
            if (shows() > before) return frame;
        }
        return -1;
    }
    size_t shows() const {
        return std::count_if(network.notes.begin(), network.notes.end(),
                             [](const std::string& note) { return note.rfind("show", 0) == 0; });
    }
    // The network's load of the scheduled location has finished.
    void loaded() { network.finishLoad(true, kScheduled); }

    engine::testing::EngineTester engine;
    FakeAdNetwork network{1};
    kzq::AdLogicMan* ads = kzq::AdLogicMan::getInstance();
};

// Rows with one fixed wait each: 60 s after no ad, 120 s after one and later.
const char* const kTwoRows = R"({"scheduleAdLocation": 4,
    "scheduleAdIntervals": [[{"minInterval": 60, "maxInterval": 60, "prob": 1}],
                            [{"minInterval": 120, "maxInterval": 120, "prob": 1}]]})";

TEST_F(AdScheduleTest, TheWaitComesFromTheRowOfAdsShownAfterALoadAndTheLastRowServesOn) {
    ads->setConfig(logic(kTwoRows));
    ASSERT_TRUE(ads->isConfigured());
    EXPECT_THAT(network.notes, ElementsAre("load 4 u"));  // prepared at once

    // Nothing has loaded yet: the count stays and the wait stays at row 0.
    EXPECT_EQ(framesToNextShow(200), 60 * kFramesPerSecond);
    EXPECT_EQ(ads->getShownCount(), 0);
    EXPECT_EQ(framesToNextShow(200), 60 * kFramesPerSecond);
    // Loaded, then shown: counted once, and the waits come from row 1 for good.
    loaded();
    EXPECT_EQ(framesToNextShow(200), 60 * kFramesPerSecond);
    EXPECT_EQ(ads->getShownCount(), 1);
    loaded();
    EXPECT_EQ(framesToNextShow(200), 120 * kFramesPerSecond);
    EXPECT_EQ(ads->getShownCount(), 2);
    loaded();
    EXPECT_EQ(framesToNextShow(200), 120 * kFramesPerSecond);
    EXPECT_EQ(ads->getShownCount(), 3);
    // Every show prepares the next ad.
    EXPECT_EQ(network.notes.back(), "load 4 u");

    // A second configuration changes nothing.
    ads->setConfig(logic(R"({"scheduleAdLocation": 1, "maxDelayWhenShowAd": 9,
        "scheduleAdIntervals": [[{"minInterval": 30, "maxInterval": 30}]]})"));
    EXPECT_EQ(ads->getConfig().scheduleAdLocation, kScheduled);
    EXPECT_EQ(ads->getConfig().maxDelayWhenShowAd, 0);
}

TEST_F(AdScheduleTest, ReturnsToTheScheduledLocationCountOncePerLoadAndReTimeTheTimer) {
    ads->setConfig(logic(kTwoRows));
    engine.advance(50);
    loaded();
    ads->showAd(kScheduled);  // shown at once (no delay configured)
    ads->showAd(kScheduled);  // no finished load in between: not counted again
    EXPECT_EQ(ads->getShownCount(), 1);
    EXPECT_EQ(shows(), 2u);
    // The running timer took a wait of row 1 and counts it from its start.
    EXPECT_EQ(framesToNextShow(200), 70 * kFramesPerSecond);
}

TEST_F(AdScheduleTest, ALobbyReturnShowsAtOnceWithoutADelayAndTheForegroundAfterATenth) {
    ads->setConfig(logic(R"({"scheduleAdLocation": 4, "showAdWhenEnterForeground": true,
        "scheduleAdIntervals": [[{"minInterval": 600, "maxInterval": 600}]]})"));
    ads->loadAd(kLobby);
    network.notes.clear();
    ads->showAd(kLobby);
    EXPECT_THAT(network.notes, ElementsAre("show 1 u", "load 1 u"));
    ads->onAppEnterForeground();
    EXPECT_EQ(framesToNextShow(1), 6);  // 0.1 s
    EXPECT_EQ(network.notes.back(), "load 4 u");
}

TEST_F(AdScheduleTest, DelaysAreTenthsOfASecondUpToTheServersMostAndOneShowIsPendingAtATime) {
    ads->setConfig(logic(R"({"scheduleAdLocation": 4, "maxDelayWhenShowAd": 30,
        "scheduleAdIntervals": [[{"minInterval": 3600, "maxInterval": 3600}]]})"));
    ads->loadAd(kLobby);
    int shortest = 1000;
    int longest = 0;
    for (int i = 0; i < 300; ++i) {
        ads->showAd(kLobby);
        const int frames = framesToNextShow(4);
        ASSERT_GT(frames, 0) << i;
        // A delay of d tenths shows on the first frame at or past it.
        const int tenths = static_cast<int>(std::lround(frames / 6.0));
        EXPECT_NEAR(frames, tenths * 6, 1) << i;
        shortest = std::min(shortest, tenths);
        longest = std::max(longest, tenths);
    }
    EXPECT_EQ(shortest, 1);
    EXPECT_EQ(longest, 30);

    // A second request while one is pending only re-times it.
    network.notes.clear();
    ads->showAd(kLobby);
    ads->showAd(kScheduled);
    engine.advance(4);
    EXPECT_THAT(network.notes, ElementsAre("show 1 u", "load 1 u"));
}

TEST_F(AdScheduleTest, WithoutRulesALobbyReturnStillShowsAtOnce) {
    ads->loadAd(kLobby);
    ads->showAd(kLobby);
    EXPECT_THAT(network.notes, ElementsAre("load 1 u", "show 1 u", "load 1 u"));
    ads->onAppEnterForeground();  // not configured: nothing
    engine.advance(5);
    EXPECT_EQ(shows(), 1u);
}

TEST_F(AdScheduleTest, SwitchingOffStopsTheTimerAndSwitchingOnDrawsFromTheOldCountBeforeResetting) {
    ads->setConfig(logic(kTwoRows));
    loaded();
    ASSERT_EQ(framesToNextShow(200), 60 * kFramesPerSecond);
    ASSERT_EQ(ads->getShownCount(), 1);

    ads->enableAd(false, true);
    EXPECT_EQ(framesToNextShow(400), -1);
    ads->showAd(kLobby);
    ads->onAppEnterForeground();
    EXPECT_EQ(shows(), 1u);
    ads->enableAd(false, true);  // already off: the counts stay too
    EXPECT_EQ(ads->getShownCount(), 1);

    // Its last load fails: the location is idle, so switching on prepares anew.
    network.finishLoad(false, kScheduled);
    network.notes.clear();
    ads->enableAd(true, true);
    EXPECT_THAT(network.notes, ElementsAre("load 4 u"));
    EXPECT_EQ(ads->getShownCount(), 0);
    EXPECT_EQ(framesToNextShow(200), 120 * kFramesPerSecond);  // row 1: the count before the reset
    EXPECT_EQ(framesToNextShow(200), 60 * kFramesPerSecond);   // then row 0
}

TEST_F(AdScheduleTest, RulesForALocationWithoutAManagerWaitForOneThatHasIt) {
    ads->setConfig(logic(R"({"scheduleAdLocation": 2,
        "scheduleAdIntervals": [[{"minInterval": 60, "maxInterval": 60}]]})"));
    EXPECT_FALSE(ads->isConfigured());
    EXPECT_EQ(ads->getConfig().scheduleAdLocation, 2);
    EXPECT_FALSE(ads->isAdLocationEnabled(2));
    EXPECT_TRUE(ads->isAdLocationEnabled(kLobby));
    EXPECT_EQ(framesToNextShow(100), -1);
    ads->setConfig(logic(kTwoRows));
    EXPECT_TRUE(ads->isConfigured());
}

TEST_F(AdScheduleTest, AnIntervalTableIsCheckedWhenItIsApplied) {
    engine::testing::LogCapture log;
    struct Refused {
        const char* what;
        const char* intervals;
        const char* line;
    };
    const Refused refused[] = {
        {"no table", "", "the interval table has no rows"},
        {"empty table", R"(, "scheduleAdIntervals": [])", "the interval table has no rows"},
        {"an empty row", R"(, "scheduleAdIntervals": [[{"minInterval": 60, "maxInterval": 90}], []])",
         "interval row 1 is empty"},
        {"a row that is no array", R"(, "scheduleAdIntervals": [{"minInterval": 60}])", "interval row 0 is empty"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        ads->setConfig(logic(std::string(R"({"scheduleAdLocation": 4, "maxDelayWhenShowAd": 7)") + r.intervals + "}"));
        EXPECT_TRUE(log.contains(std::string("error:AdLogicMan::setConfig, ") + r.line)) << r.what;
        EXPECT_FALSE(ads->isConfigured());
        EXPECT_EQ(ads->getConfig().maxDelayWhenShowAd, 0);  // nothing of it is kept
    }
    EXPECT_THAT(network.notes, IsEmpty());

    // Entries without keys, waits of 0 s and a minimum above its maximum are
    // raised: never an ad every frame, never a draw from an inverted range.
    ads->setConfig(logic(R"({"scheduleAdLocation": 4, "scheduleAdIntervals": [
        [{}, {"minInterval": 0, "maxInterval": 5, "prob": 0}],
        [{"minInterval": 900, "maxInterval": 300, "prob": -4}]]})"));
    ASSERT_TRUE(ads->isConfigured());
    EXPECT_TRUE(
        log.contains("error:AdLogicMan::setConfig, interval row 0 entry 0 (min 0 s, max 0 s, weight 0) "
                     "raised to (min 30 s, max 30 s, weight 0)"));
    EXPECT_TRUE(log.contains("interval row 0 entry 1 (min 0 s, max 5 s, weight 0) raised to (min 30 s, max 30 s"));
    EXPECT_TRUE(
        log.contains("interval row 1 entry 0 (min 900 s, max 300 s, weight -4) raised to (min 900 s, "
                     "max 900 s, weight 0)"));
    // Row 0's weights are all 0: its first entry, 30 s.
    EXPECT_EQ(framesToNextShow(100), 30 * kFramesPerSecond);
    loaded();
    EXPECT_EQ(framesToNextShow(100), 30 * kFramesPerSecond);
    EXPECT_EQ(framesToNextShow(1000), 900 * kFramesPerSecond);
}

}  // namespace
