// Ad locations and the choice of their network: who takes part, priority and
// weight, loading with fall-back, showing, and results that come too late.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/AdLocationLoadAdFailedEvent.h"
#include "kzq/platform/AdLocationLoadAdSuccessEvent.h"
#include "kzq/platform/AdMan.h"
#include "support/FakeAdNetwork.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::FakeAdNetwork;

constexpr int kLobby = 1;

// The location events as the registry dispatches them: "success <location>
// <platform>" and "failed <location>".
class LocationEvents {
public:
    // The dispatcher is static and outlives each test, so what is registered here must be taken
    // off again in the destructor, or a later test would call into a dead object.
    LocationEvents() {
        kzq::AdMan::_ed.addEventListener(kzq::kEventTypeAdLocationLoadAdSuccess, this, &LocationEvents::onSuccess);
        kzq::AdMan::_ed.addEventListener(kzq::kEventTypeAdLocationLoadAdFailed, this, &LocationEvents::onFailed);
    }
    ~LocationEvents() { kzq::AdMan::_ed.removeAllForListener(this); }
    // Listeners are registered by address, so a copy would receive no events of its own.
    LocationEvents(const LocationEvents&) = delete;
    LocationEvents& operator=(const LocationEvents&) = delete;

    std::vector<std::string> seen;

private:
    void onSuccess(kzq::WEvent* event) {
        const auto* loaded = static_cast<kzq::AdLocationLoadAdSuccessEvent*>(event);
        // A record of another type gives null here and shows up as "?" in the text, so the
        // comparison fails readably instead of crashing.
        const auto* param = dynamic_cast<const testsupport::FakeAdParam*>(loaded->adParam);
        seen.push_back("success " + std::to_string(loaded->location) + " " +
                       std::to_string(loaded->adMan->getAdPlatform()) + " " + (param ? param->unit : "?"));
    }
    void onFailed(kzq::WEvent* event) {
        seen.push_back("failed " + std::to_string(static_cast<kzq::AdLocationLoadAdFailedEvent*>(event)->location));
    }
};

// Networks 1, 2 and 6 registered, locations 1 and 2 valid.
class AdLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        // The static table holds plain addresses of the fixture's members, which is why TearDown
        // has to empty it before they are destroyed.
        kzq::AdMan::_supportedAdMans = {{1, &adMob}, {2, &amazon}, {6, &moPub}};
        kzq::AdMan::_supportedAdLocations = {1, 2};
    }
    void TearDown() override {
        // Managers left here would also reach the next test, where the first record of a location
        // wins and the new one would be ignored.
        kzq::AdMan::_locationMans.clear();
        kzq::AdMan::_supportedAdMans.clear();
        kzq::AdMan::_supportedAdLocations.clear();
    }

    // Configures a location whose networks all have the unit "u<platform>".
    kzq::AdLocationMan* configure(int location, int algo, const std::map<int, int>& values) {
        kzq::AdLocationConfig config;
        config.adLocation = location;
        config.adChooseAlgo = algo;
        config.algoParams = values;
        for (const auto& entry : values) {
            // With values {{1, 5}} the parameters become {1: {"unit": "u1"}}, so a note such as
            // "load 1 u1" names both the location and the network's unit.
            config.adParams[entry.first] = "{\"unit\": \"u" + std::to_string(entry.first) + "\"}";
        }
        // The record is a local, so the manager has to take what it needs from it during this
        // call.
        kzq::AdMan::addAdLocationConfig(&config);
        // The lookup gives null when the record was refused, and the earlier manager when the
        // location already had one.
        return kzq::AdMan::getAdLocationMan(location);
    }

    FakeAdNetwork adMob{1};
    FakeAdNetwork amazon{2};
    FakeAdNetwork moPub{6};
    LocationEvents events;
};

TEST_F(AdLocationTest, ANetworkTakesPartOnlyWithAValueAManagerAndParametersThatDecode) {
    engine::testing::LogCapture log;
    kzq::AdLocationConfig config;
    config.adLocation = kLobby;
    config.adChooseAlgo = 1;
    // Traced per platform: 1 has a value, a manager and readable parameters; 2 has the value 0; 3
    // and 7 have no manager; 6 has a manager but its text lacks the closing brace. Only {1: 2} is
    // left.
    config.algoParams = {{1, 2}, {2, 0}, {3, 9}, {6, 1}, {7, 4}};
    config.adParams = {
        {1, "{\"unit\": \"a\"}"}, {2, "{\"unit\": \"b\"}"},  // priority 0
        {3, "{\"unit\": \"c\"}"},                            // no manager in this build
        {5, "{\"unit\": \"e\"}"},                            // no priority
        {6, "{\"unit\": \"f\""},                             // not JSON
    };
    kzq::AdMan::addAdLocationConfig(&config);
    const kzq::AdLocationMan* location = kzq::AdMan::getAdLocationMan(kLobby);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->getAlgoParams(), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(location->getAdParam(6), nullptr);
    EXPECT_EQ(location->getAdParam(7), nullptr);  // a priority without parameters
    // Only the network that takes part keeps its record; the one that did not
    // decode is freed.
    EXPECT_EQ(testsupport::FakeAdParam::live(), 1);
    EXPECT_TRUE(log.contains("error:AdLocationMan::init, location 1: parameters of platform 6 do not decode"));

    // The managers own the decoded records, so emptying the map takes the live count from 1 to 0.
    kzq::AdMan::_locationMans.clear();
    EXPECT_EQ(testsupport::FakeAdParam::live(), 0);
}

TEST_F(AdLocationTest, OnlySupportedLocationsAreTakenAndTheFirstRecordStays) {
    engine::testing::LogCapture log;
    // Location 3 is not among the supported {1, 2}, so no manager is made and the lookup finds
    // none.
    EXPECT_EQ(configure(3, 1, {{1, 1}}), nullptr);
    EXPECT_TRUE(log.contains("error:AdMan::addAdLocationConfig, ad location 3 is not supported"));
    kzq::AdLocationMan* first = configure(kLobby, 1, {{1, 1}});
    ASSERT_NE(first, nullptr);
    // The same pointer comes back and its values remain {1: 1}, so {6: 3} neither replaces nor
    // joins them.
    EXPECT_EQ(configure(kLobby, 1, {{6, 3}}), first);
    EXPECT_EQ(first->getAlgoParams(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(testsupport::FakeAdParam::live(), 1);  // the second record made nothing that stays
}

TEST_F(AdLocationTest, EqualPrioritiesTakeTheLowerIdAndFailuresFallBackInOrder) {
    // Priority 5 is shared by 1 and 6, and 2 has priority 1, so the order of attempts is 1, 6, 2.
    kzq::AdLocationMan* location = configure(kLobby, 1, {{1, 5}, {2, 1}, {6, 5}});
    location->loadAd();
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1"));
    // The failure report itself starts the next network: nothing is pumped between this call and
    // the check of moPub's notes.
    adMob.finishLoad(false, kLobby);
    EXPECT_THAT(moPub.notes, ElementsAre("load 1 u6"));  // at once, no event
    EXPECT_THAT(events.seen, IsEmpty());
    moPub.finishLoad(false, kLobby);
    EXPECT_THAT(amazon.notes, ElementsAre("load 1 u2"));
    amazon.finishLoad(false, kLobby);
    // A single failure event is sent, and only after the last of the three networks has failed.
    EXPECT_THAT(events.seen, ElementsAre("failed 1"));
    EXPECT_EQ(location->getCurrent(), nullptr);

    // The next load forgets the failures and starts again from the best.
    location->loadAd();
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1", "load 1 u1"));
    adMob.finishLoad(true, kLobby);
    EXPECT_THAT(events.seen, ElementsAre("failed 1", "success 1 1 u1"));
    location->showAd();
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1", "load 1 u1", "show 1 u1"));
    // A show uses up the loaded ad and leaves the location idle, so another loadAd is needed
    // before the next one.
    EXPECT_EQ(location->getCurrent(), nullptr);
}

TEST_F(AdLocationTest, WeightsChooseInProportionAndAFailedNetworkWaitsForTheNextFreshLoad) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance.
    kzq::Random::seed(19);
    kzq::AdLocationMan* location = configure(kLobby, 2, {{2, 1}, {6, 3}});
    std::map<int, int> chosen;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++chosen[location->chooseAdPlatformByWeight()];
    EXPECT_EQ(chosen[2] + chosen[6], kDraws);
    // Weights 1 and 3 over 4000 draws give about 1000 and 3000. The allowed ratio of 2.6 to 3.4
    // accepts roughly 909 to 1111 draws of platform 2.
    EXPECT_NEAR(static_cast<double>(chosen[6]) / chosen[2], 3.0, 0.4);

    // Whichever comes first, its failure leaves only the other.
    for (int round = 0; round < 20; ++round) {
        location->loadAd();
        // The draw decides who goes first, so the test reads it from getCurrent and works for
        // either order.
        FakeAdNetwork* first = location->getCurrent() == &amazon ? &amazon : &moPub;
        FakeAdNetwork* other = first == &amazon ? &moPub : &amazon;
        first->finishLoad(false, kLobby);
        ASSERT_EQ(location->getCurrent(), other) << round;
        // The show returns the location to idle. Without it the next round's loadAd would be
        // ignored, because the location would still be preparing.
        location->showAd();
    }
    // Each failure had a network to fall back on and no load ever succeeded, so neither event was
    // due.
    EXPECT_THAT(events.seen, IsEmpty());
}

TEST_F(AdLocationTest, AShowBeforeTheLoadEndsStillReachesTheNetworkAndLateResultsAreIgnored) {
    kzq::AdLocationMan* location = configure(kLobby, 1, {{1, 2}, {6, 1}});
    location->loadAd();
    location->loadAd();  // preparing: nothing more
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1"));
    location->showAd();
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1", "show 1 u1"));
    // Showing clears the network in charge even though its load has not ended, and that is why the
    // report that follows finds nobody waiting for it.
    EXPECT_EQ(location->getCurrent(), nullptr);
    adMob.finishLoad(true, kLobby);  // the late report of the load before the show
    EXPECT_THAT(events.seen, IsEmpty());
    location->showAd();  // idle: nothing
    EXPECT_THAT(adMob.notes, SizeIs(2));

    // A network replaced after its failure answers late: only the one in charge counts.
    location->loadAd();
    adMob.finishLoad(false, kLobby);
    // From here moPub is in charge, so the second answer of adMob and the unasked one of amazon
    // are both dropped.
    ASSERT_EQ(location->getCurrent(), &moPub);
    adMob.finishLoad(true, kLobby);
    amazon.finishLoad(true, kLobby);  // never asked
    EXPECT_THAT(events.seen, IsEmpty());
    // Location 2 is supported but has no manager, so the report ends there and does not touch the
    // lobby's pending load.
    moPub.finishLoad(true, 2);  // another location, not configured
    EXPECT_THAT(events.seen, IsEmpty());
    moPub.finishLoad(true, kLobby);
    EXPECT_THAT(events.seen, ElementsAre("success 1 6 u6"));
}

TEST_F(AdLocationTest, NetworksThatAnswerInsideTheirLoadCallFallBackThroughTheList) {
    adMob.answerAtOnce(false);
    moPub.answerAtOnce(false);
    amazon.answerAtOnce(true);
    // The order is 1, 6, 2. Each answer arrives while the load call is still running, so the
    // fall-backs nest inside one loadAd. A result counts only from the network in charge, so that
    // network must be recorded before it is asked to load.
    kzq::AdLocationMan* location = configure(kLobby, 1, {{1, 3}, {2, 1}, {6, 2}});
    location->loadAd();
    EXPECT_THAT(events.seen, ElementsAre("success 1 2 u2"));
    EXPECT_EQ(location->getCurrent(), &amazon);
}

TEST_F(AdLocationTest, ARecordWithAnUnknownAlgorithmIsRefusedSoALaterOneStillServes) {
    engine::testing::LogCapture log;
    EXPECT_EQ(configure(kLobby, 3, {{1, 1}}), nullptr);
    EXPECT_TRUE(log.contains("error:AdMan::addAdLocationConfig, ad location 1: choice algorithm 3 is neither 1 nor 2"));
    kzq::AdMan::loadAd(kLobby);  // no manager: nothing
    // A report for a location without a manager is dropped without an event.
    kzq::AdMan::onFinishLoadAd(true, kLobby, &adMob);
    EXPECT_THAT(adMob.notes, IsEmpty());
    EXPECT_THAT(events.seen, IsEmpty());
    // The first record wins only if it was accepted. The refused one left no manager behind, so
    // this one is taken.
    ASSERT_NE(configure(kLobby, 1, {{1, 1}}), nullptr);
    kzq::AdMan::loadAd(kLobby);
    EXPECT_THAT(adMob.notes, ElementsAre("load 1 u1"));

    // Made directly, such a location never chooses a network.
    kzq::AdLocationConfig config;
    config.adLocation = 2;
    config.adChooseAlgo = 0;
    config.algoParams = {{1, 1}};
    config.adParams = {{1, "{}"}};
    // Calling init directly goes round the check in addAdLocationConfig. The object then exists
    // with an algorithm it cannot use, and loadAd has to cope with that by choosing nothing.
    kzq::AdLocationMan direct;
    direct.init(&config);
    EXPECT_TRUE(log.contains("error:AdLocationMan::init, location 2: choice algorithm 0 is neither 1 nor 2"));
    direct.loadAd();
    EXPECT_EQ(direct.getCurrent(), nullptr);
    // The one note is the lobby's earlier load, so the direct location asked for nothing.
    EXPECT_THAT(adMob.notes, SizeIs(1));
}

}  // namespace
