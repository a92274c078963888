// The server session against the reference game server: the gateway, then the
// logic server; the polls when a server gives no reply; the server's tuning
// over the built-in one; the version check; the gateway's quit and retcode;
// addresses of the logic server that cannot be used.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeGooglePlayShop.h"
#include "SessionFixture.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/AdMan.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/ShopCallbacks.h"
#include "support/FakeAdNetwork.h"
#include "support/GameFixture.h"
#include "support/refserver/RefReplies.h"
#include "view/VersionUpdatePopup.h"

namespace sessiontest {
namespace {

using testsupport::RefReplies;
using testsupport::RefServer;

constexpr uint32_t kServerTime = 1425297600;  // 2015-03-02 12:00 UTC
// The built-in and the reference tuning differ here, so flameLength alone tells a test which one
// is in effect: 25 before a server info is applied, 20 after.
constexpr int kBuiltInFlameLength = 25;
constexpr int kRefFlameLength = 20;

// A port on 127.0.0.1 that is bound but never listens: connections are refused.
class RefusingPort {
public:
    // The zeroed address asks for port 0, so the system picks a free port and getsockname reads
    // back which one. Without a listen call the port stays taken but refuses every connection, and
    // it stays so for as long as the socket is open.
    RefusingPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // ADD_FAILURE records the failure and carries on, since gtest's fatal assertions
            // cannot be used in a constructor.
            ADD_FAILURE() << "cannot bind a refusing port";
        }
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    // The object owns its descriptor; a copy would close the same one a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/quorvane_gateserver/api.php"; }

private:
    int socket_ = -1;
    int port_ = 0;
};

class ServerSessionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        server.setServerTime(kServerTime);
        // With no extra replies the server info comes alone, so a test sees the effect of that
        // message only. A test that wants shop or ad configurations sets its own list.
        server.setExtraReplies({});
    }

    bool scheduled(void (LogicMan::*timer)(float)) const {
        // A timer is identified by its method together with its target, so the same LogicMan
        // instance that scheduled it must be asked about.
        return engine::Director::getInstance()->getScheduler()->isScheduled(timer, LogicMan::getInstance());
    }
    // The gateway, then the logic server, with no game time passing.
    bool runSession() {
        startSession();
        // Two requests make up a session, the gateway's and the logic server's. As the count is
        // never set back, this fits only the first session of a test; tests that run several add
        // up their own totals. The flag tells an applied info from a request that merely ended.
        return waitFinished(2) && logic->serverInfoReceived;
    }
    // Back to before the session, keeping the player.
    void forgetSession() {
        // Both the flag and the address have to go: while the flag is set a further server info is
        // ignored, and while an address is held a further gateway reply does not replace it. The
        // count of finished requests is kept, so callers go on adding 2 for each round.
        logic->serverInfoReceived = false;
        MsgMan::getInstance()->setLogicServerUrl(std::string());
        game->serverTimeReady = false;
        // popups() returns a separate vector, so taking the nodes out of the scene does not
        // disturb the loop.
        for (VersionUpdatePopup* popup : popups()) popup->removeFromParent();
    }
    std::vector<VersionUpdatePopup*> popups() const {
        return engine::testing::NodeFinder::findAllByClass<VersionUpdatePopup>(tester.runningScene());
    }
    // Splits the server's single record of requests by the listener that took them, keeping their
    // order and returning copies that stay valid while more requests arrive.
    std::vector<RefServer::Request> requestsTo(const std::string& name) const {
        std::vector<RefServer::Request> found;
        for (const auto& request : server.requests()) {
            if (request.server == name) found.push_back(request);
        }
        return found;
    }

    LogicMan* logic = LogicMan::getInstance();
    Game* game = Game::getInstance();
    ConfigMan* config = ConfigMan::getInstance();
};

TEST_F(ServerSessionTest, TheGatewayNamesTheLogicServerWhichIsAskedAtOnce) {
    // Level and coins are given values that are easy to recognise, because the info request
    // reports them and the test looks for them below.
    game->level = 7;
    game->coins = 123456;
    kzq::AdMan::_supportedAdLocations = {3, 1};
    testsupport::EventJournal journal({kEventTypeGetServerInfo});
    ASSERT_TRUE(runSession());

    const auto gateway = requestsTo("gateway");
    const auto logicServer = requestsTo("logic");
    ASSERT_EQ(gateway.size(), 1u);
    ASSERT_EQ(logicServer.size(), 1u);
    EXPECT_EQ(gateway[0].path, "/quorvane_gateserver/api.php");
    EXPECT_EQ(logicServer[0].path, "/quorvane_quorvane_googleplay_3.3.0/api.php");
    EXPECT_EQ(MsgMan::getInstance()->getLogicServerUrl(),
              server.logicServer() + "/quorvane_quorvane_googleplay_3.3.0/api.php");
    // Both requests carry the same description of the client; they differ in type, 1 for the
    // gateway and 2 for the info, and only the second is checked for the player's state.
    for (const auto& request : {gateway[0], logicServer[0]}) {
        const Json::Value& m = request.message;
        EXPECT_EQ(m["version"].asString(), kzq::settings::kGameVersion);
        EXPECT_EQ(m["appId"].asInt(), 0);
        EXPECT_EQ(m["targetPlatform"].asInt(), 2);
        EXPECT_EQ(m["releasePlatform"].asInt(), 1000);
        EXPECT_EQ(m["identity"].asString(), kzq::ClientUtils::getUDID());
        EXPECT_EQ(m["countryCode"].asString(), kzq::ClientUtils::getISOCountryCode());
    }
    EXPECT_EQ(gateway[0].message["type"].asInt(), 1);
    const Json::Value& info = logicServer[0].message;
    EXPECT_EQ(info["type"].asInt(), 2);
    EXPECT_EQ(info["level"].asInt(), 7);
    EXPECT_EQ(info["coin"].asInt64(), 123456);
    EXPECT_TRUE(info["supportedAdPlatforms"].isNull());  // none registered
    // Registered as 3, 1 and sent as 1, 3: the locations go out in ascending order.
    EXPECT_EQ(RefReplies::text(info["supportedAdLocations"]), "[1,3]");

    // The reply is applied: the game clock, both polls stopped, the ticks running.
    EXPECT_TRUE(game->serverTimeReady);
    EXPECT_EQ(game->getGameTime(), kServerTime);
    // Either poll left running would send further requests after the session is already set up.
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerList));
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerInfo));
    EXPECT_TRUE(scheduled(&LogicMan::updateTimeInSeconds));
    EXPECT_TRUE(scheduled(&LogicMan::updateTimeInMinutes));
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeGetServerInfo});
    EXPECT_EQ(msgErrors, 0u);
    EXPECT_EQ(server.undecodable(), 0u);
}

TEST_F(ServerSessionTest, TheLogicServerUrlNamesTheAppAndTheStore) {
    struct Case {
        int appId;
        int releasePlatform;
        const char* path;
    };
    // Platform 1000 adds "_googleplay" and platform 1 adds "_appstore"; for 1001 and 5 the store
    // part is dropped together with its underscore. App id 7 has no name, but its underscore
    // stays, which gives the double one in "/quorvane__googleplay_3.3.0".
    const Case cases[] = {
        {0, 1000, "/quorvane_quorvane_googleplay_3.3.0/api.php"},
        {3, 1, "/quorvane_ostrevar_appstore_3.3.0/api.php"},
        {1, 1000, "/quorvane_velmoric_googleplay_3.3.0/api.php"},
        {7, 1000, "/quorvane__googleplay_3.3.0/api.php"},
        {0, 1001, "/quorvane_quorvane_3.3.0/api.php"},
        {2, 5, "/quorvane_tarnquil_3.3.0/api.php"},
    };
    for (const Case& c : cases) {
        channel.appId = c.appId;
        channel.releasePlatform = c.releasePlatform;
        EXPECT_EQ(logic->getLogicServerUrl("http://localhost:8000"), std::string("http://localhost:8000") + c.path);
    }
}

TEST_F(ServerSessionTest, ShopAndAdConfigurationsComeWithTheServerInfo) {
    FakeGooglePlayShop shop;
    shop.support();
    ASSERT_TRUE(ShopCallbacks::install());
    kzq::AdMan::_supportedAdLocations = {1};
    testsupport::FakeAdNetwork moPub(6);
    // The location configuration below names network 6, so that network has to be registered
    // before the session for location 1 to list it.
    kzq::AdMan::_supportedAdMans = {{6, &moPub}};
    // These replies travel in the same list behind the server info, so one finished request
    // delivers all of them. Location 2 is sent on purpose although only location 1 is supported,
    // to show that its configuration is passed over.
    server.setExtraReplies(
        {RefReplies::googlePlayShopConfig({RefReplies::googlePlayProduct("ref.small", 250000, "$1.99"),
                                           RefReplies::googlePlayProduct("ref.large", 900000, "$4.99")}),
         RefReplies::adLocationConfig(1, 6), RefReplies::adLocationConfig(2, 1), RefReplies::adLogicConfig(4, 1)});
    ASSERT_TRUE(runSession());
    ASSERT_EQ(shop.items.size(), 2u);
    EXPECT_EQ(shop.items[1].productId, "ref.large");
    EXPECT_EQ(kzq::ShopMan::getActiveShopMan(2), &shop);  // configured, then activated at the player's level
    ASSERT_NE(kzq::AdMan::getAdLocationMan(1), nullptr);
    EXPECT_EQ(kzq::AdMan::getAdLocationMan(1)->getAlgoParams().count(6), 1u);
    EXPECT_EQ(kzq::AdMan::getAdLocationMan(2), nullptr);  // not a supported location
    EXPECT_EQ(kzq::AdLogicMan::getInstance()->getConfig().scheduleAdLocation, 1);
    EXPECT_EQ(logic->getEnableAdLevel(), 4);
    EXPECT_EQ(config->flameLength, kRefFlameLength);  // the info itself, first in the list
    kzq::AdMan::_locationMans.clear();
    // The map holds the address of moPub, a local of this test, so the entry must be gone before
    // the test returns.
    kzq::AdMan::_supportedAdMans.clear();
}

TEST_F(ServerSessionTest, AGatewayWithoutAReplyLeavesTheBuiltInTuning) {
    RefusingPort refusing;
    struct Case {
        const char* what;
        RefServer::Mode mode;
        bool refused;
    };
    // The three ways to get no usable reply: no connection at all, an HTTP error, and a body that
    // cannot be deciphered. The refused case leaves the server in its normal mode and points
    // MsgMan at another port instead.
    const Case cases[] = {
        {"refused connection", RefServer::Mode::kAnswer, true},
        {"HTTP 500", RefServer::Mode::kHttpError, false},
        {"undecipherable body", RefServer::Mode::kGarbage, false},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setGatewayMode(c.mode);
        MsgMan::getInstance()->init(c.refused ? refusing.url() : server.gatewayUrl());
        // The server's count runs over all cases, so each one is measured against its own starting
        // value.
        const size_t before = server.count("gateway", 1);
        startSession();
        advance(35.0);  // polls at 10, 20 and 30 s
        // Four requests a case, the immediate one and the three polls, so the totals awaited are
        // 4, 8 and 12. Stopping at 35 s keeps clear of the next poll at 40 s.
        expected += 4;
        ASSERT_TRUE(waitFinished(expected));
        // Every finished request ended as a message error, so the two totals stay equal.
        EXPECT_EQ(msgErrors, expected);
        // In the refused case the requests never reach this server, hence 0; in the other two it
        // takes all 4 and answers badly.
        EXPECT_EQ(server.count("gateway", 1) - before, c.refused ? 0u : 4u);
        EXPECT_EQ(server.count("logic", 2), 0u);
        EXPECT_TRUE(scheduled(&LogicMan::periodGetServerList));  // still asking
        EXPECT_FALSE(logic->serverInfoReceived);
        EXPECT_FALSE(game->serverTimeReady);
        EXPECT_EQ(config->flameLength, kBuiltInFlameLength);
        EXPECT_EQ(game->unlockedSlots.count(2), 0u);
        // The poll is still running after a failed case. Taking it off lets the next startSession
        // begin a new interval, so its polls fall at 10, 20 and 30 s again.
        engine::Director::getInstance()->getScheduler()->unschedule(&LogicMan::periodGetServerList, logic);
    }
}

TEST_F(ServerSessionTest, TheServersTuningReplacesTheBuiltInOne) {
    EXPECT_EQ(config->flameLength, kBuiltInFlameLength);
    // The player does not change during this test, so machine 2 opening later can only come from
    // the new table.
    EXPECT_EQ(game->unlockedSlots.count(2), 0u);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(config->flameLength, kRefFlameLength);
    EXPECT_EQ(config->purchaseProtectProbTimes, 3);
    ASSERT_EQ(config->events.size(), 1u);
    EXPECT_EQ(config->events[0].title, "Reference server");
    // The unlocked machines are worked out again from the new table.
    EXPECT_EQ(game->unlockedSlots.count(2), 1u);
}

TEST_F(ServerSessionTest, ABadTuningRecordKeepsItsBuiltInValues) {
    Json::Value tuning = server.tuning();
    // Zero counts and empty tables have the right JSON type but values the game cannot work with.
    // They are turned down one by one, unlike a wrong type, which makes the whole message
    // unreadable.
    tuning["jigsawRequiredSpins"] = 0;
    tuning["riskTakeBonusGameTryTimes"] = 0;
    tuning["slotSymbolProbs"] = Json::Value(Json::arrayValue);
    tuning["jackpotWinProbs"] = Json::Value(Json::objectValue);
    server.setTuning(tuning);
    // The built-in values have to be read before the session runs. The auto variables are copies,
    // so the later comparisons are not of a table with itself.
    const int32_t jigsawSpins = config->jigsawRequiredSpins;
    const int32_t tries = config->riskTakeBonusGameTryTimes;
    const auto weights = config->getSlotConfig(1)->symbolProbs;
    const auto jackpotWins = config->jackpotWinProbs;
    engine::testing::LogCapture log;
    ASSERT_TRUE(runSession());
    EXPECT_EQ(config->jigsawRequiredSpins, jigsawSpins);
    EXPECT_EQ(config->riskTakeBonusGameTryTimes, tries);
    EXPECT_EQ(config->getSlotConfig(1)->symbolProbs, weights);
    EXPECT_EQ(config->jackpotWinProbs, jackpotWins);
    EXPECT_TRUE(log.contains("jigsawRequiredSpins"));
    // The sound values of the same table still apply.
    EXPECT_EQ(config->flameLength, kRefFlameLength);
}

TEST_F(ServerSessionTest, AnUnreadableServerInfoIsAskedForAgain) {
    Json::Value tuning = server.tuning();
    const Json::Value good = tuning;
    // A wrong type fails the whole info message: it ends as a message error, and none of its
    // tuning is applied.
    tuning["flameLength"] = "twenty";  // a string where a number belongs
    server.setTuning(tuning);
    startSession();
    ASSERT_TRUE(waitFinished(2));
    EXPECT_EQ(msgErrors, 1u);
    EXPECT_FALSE(logic->serverInfoReceived);
    EXPECT_EQ(config->flameLength, kBuiltInFlameLength);
    // The gateway's answer was good, so it is the info poll that goes on and not the gateway poll.
    EXPECT_TRUE(scheduled(&LogicMan::periodGetServerInfo));
    server.setTuning(good);
    // Five seconds are enough for the info poll to fire. The third finished request is the
    // repeated info, after the gateway's and the unreadable one, and the gateway has still been
    // asked only once.
    advance(5.0);
    ASSERT_TRUE(waitFinished(3));
    EXPECT_TRUE(logic->serverInfoReceived);
    EXPECT_EQ(config->flameLength, kRefFlameLength);
    EXPECT_EQ(server.count("gateway", 1), 1u);
}

TEST_F(ServerSessionTest, OnlyTheFirstServerInfoIsApplied) {
    testsupport::EventJournal journal({kEventTypeGetServerInfo});
    ASSERT_TRUE(runSession());
    const int64_t clock = game->getGameTime();
    Json::Value tuning = server.tuning();
    // Tuning, version and clock are all changed, so if any part of the second info were applied,
    // one of the checks below would show it.
    tuning["flameLength"] = 11;
    server.setTuning(tuning);
    server.setVersion("9.9.9");
    server.setServerTime(kServerTime + 5000);
    // The info poll stopped with the first reply, so the second request has to be sent by hand.
    MsgMan::getInstance()->getServerInfo();
    ASSERT_TRUE(waitFinished(3));
    EXPECT_EQ(server.count("logic", 2), 2u);
    EXPECT_EQ(config->flameLength, kRefFlameLength);
    // Waiting runs no frames, so the ticking timers do not move the clock and an exact match can
    // be asked for.
    EXPECT_EQ(game->getGameTime(), clock);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(journal.names.size(), 1u);
}

TEST_F(ServerSessionTest, AVersionOtherThanOursOpensTheUpdatePopup) {
    struct Case {
        const char* version;
        bool popup;
    };
    // The version is compared as an exact string, not by age: an older one, an empty one and one
    // with a trailing space open the popup just as a newer one does. Only "3.3.0" itself does not.
    const Case cases[] = {{"3.3.1", true}, {"3.2.9", true}, {"", true}, {"3.3.0 ", true}, {"3.3.0", false}};
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        forgetSession();
        // Zero stands for "not looked at yet", so that after the session the field tells whether
        // the daily checks ran in this round.
        game->checkDailyBonusTime = 0;
        server.setVersion(c.version);
        startSession();
        requests += 2;
        ASSERT_TRUE(waitFinished(requests));
        ASSERT_TRUE(logic->serverInfoReceived);
        const auto shown = popups();
        ASSERT_EQ(shown.size(), c.popup ? 1u : 0u);
        if (c.popup) {
            // A differing version only offers the update; the forced popup comes from an error
            // reply instead.
            EXPECT_FALSE(shown[0]->isForce());
            EXPECT_EQ(shown[0]->getLocalZOrder(), LogicMan::kVersionPopupZOrder);
            EXPECT_EQ(game->checkDailyBonusTime, 0);  // the daily checks wait for another run
        } else {
            EXPECT_NE(game->checkDailyBonusTime, 0);  // the daily bonus was looked at
        }
    }
}

TEST_F(ServerSessionTest, TheDailyChecksWaitForARunningScene) {
    // Ending the director leaves no running scene, although the session itself can still go
    // through since its replies need none.
    engine::Director::getInstance()->end();
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(game->checkDailyBonusTime, 0);
    // The info has been applied, but the daily checks are left to a timer that stays scheduled
    // until a scene is there.
    EXPECT_TRUE(scheduled(&LogicMan::delayCheckSomethingAfterServerConfig));
    advance(2.0);  // still no scene: it keeps waiting
    EXPECT_EQ(game->checkDailyBonusTime, 0);
    tester.runScene(engine::Scene::create());
    // Half a second of frames is enough for the waiting timer to find the new scene, run the
    // checks and take itself off.
    advance(0.5);
    EXPECT_NE(game->checkDailyBonusTime, 0);
    EXPECT_FALSE(scheduled(&LogicMan::delayCheckSomethingAfterServerConfig));
}

TEST_F(ServerSessionTest, ALobbyBonusAheadOfTheServerClockIsPulledBack) {
    struct Case {
        int64_t bonusTime;
        int64_t after;
    };
    // A bonus time of 1425298600 lies 1000 s ahead of the server and comes back to 1425297600. One
    // of 1425297550 is already past and stays as it is, so time the player has waited is not lost.
    const Case cases[] = {{kServerTime + 1000, kServerTime}, {kServerTime - 50, kServerTime - 50}};
    size_t requests = 0;
    for (const Case& c : cases) {
        forgetSession();
        game->bonusTime = c.bonusTime;
        startSession();
        requests += 2;
        ASSERT_TRUE(waitFinished(requests));
        EXPECT_EQ(game->bonusTime, c.after) << c.bonusTime;
    }
}

TEST_F(ServerSessionTest, AForcedUpdateStopsTheInfoPoll) {
    // The list holds error 2 alone and no server info, so serverInfoReceived is not what stops the
    // poll here.
    server.setLogicReplies([](const Json::Value&) { return std::vector<Json::Value>{RefReplies::error(2)}; });
    startSession();
    ASSERT_TRUE(waitFinished(2));
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerInfo));
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isForce());
    // Twenty seconds would give a live info poll time to ask again; the count staying at 1 shows
    // that it is off.
    advance(20.0);
    EXPECT_EQ(server.count("logic", 2), 1u);
    // A message error without a busy indicator showing changes nothing.
    server.setLogicReplies([](const Json::Value&) { return std::vector<Json::Value>{RefReplies::error(1)}; });
    MsgMan::getInstance()->getServerInfo();
    ASSERT_TRUE(waitFinished(3));
    EXPECT_EQ(popups().size(), 1u);
    // An error reply that can be read is an ordinary message. It does not count as
    // kEventTypeMsgError, which is raised for requests that gave no readable answer.
    EXPECT_EQ(msgErrors, 0u);
}

TEST_F(ServerSessionTest, ANonZeroRetcodeEndsTheSession) {
    // Retcode 5 comes with a usable address and no quit flag, so the checks below show that the
    // retcode alone keeps the address from being used.
    server.setGatewayReply(5, 0, server.logicServer());
    startSession();
    ASSERT_TRUE(waitFinished(1));
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerList));
    advance(30.0);
    EXPECT_EQ(server.count("gateway", 1), 1u);
    EXPECT_EQ(server.count("logic", 2), 0u);
    EXPECT_TRUE(MsgMan::getInstance()->getLogicServerUrl().empty());
    EXPECT_EQ(config->flameLength, kBuiltInFlameLength);
    // Ending the session does not end the process; that takes the quit flag.
    EXPECT_TRUE(exits.empty());
}

TEST_F(ServerSessionTest, TheQuitFlagSavesThenEndsTheProcess) {
    // The quit flag is obeyed whatever the retcode, so the round with 5 must save and exit just as
    // the one with 0 does.
    for (int retcode : {0, 5}) {
        SCOPED_TRACE(retcode);
        exits.clear();
        // Without the old file, a load that succeeds below can only have read a save written in
        // this round.
        std::remove(dir.file("save.data").c_str());
        // Each round has its own amount, 777700 and then 777705, so the second cannot pass on the
        // first one's save.
        game->coins = 777700 + retcode;
        server.setGatewayReply(retcode, 1, server.logicServer());
        MsgMan::getInstance()->getServerList();
        // No logic server request follows a quit, so each round adds one finished request, for
        // totals of 1 and 2.
        ASSERT_TRUE(waitFinished(retcode == 0 ? 1 : 2));
        EXPECT_EQ(exits, std::vector<int>{0});
        EXPECT_EQ(server.count("logic", 2), 0u);
        // The save file holds the state of the moment.
        game->coins = 1;
        ASSERT_TRUE(logic->loadData());
        EXPECT_EQ(game->coins, 777700 + retcode);
    }
}

TEST_F(ServerSessionTest, AnUnusableLogicServerAddressIsNoAnswer) {
    const std::string good = server.logicServer();
    // The entry with an inner NUL gives its length, 16 characters of address, the NUL and 4 more,
    // which makes 21. Without the length the string would end at the NUL and be an ordinary good
    // address.
    const std::string bad[] = {
        "",
        ":18081",                    // no host
        "ftp://127.0.0.1",           // another scheme
        "file:///etc/passwd",        //
        "javascript:alert(1)",       //
        "http://",                   // no host
        "http:///path",              //
        "https://?query",            //
        good + " /x",                // a space
        good + "\t",                 // a control character
        good + "\r\nX-Injected: 1",  //
        std::string("http://127.0.0.1\0evil", 21),
        good + "\x7f",               //
        "http://\xc3\xb6localhost",  // not ASCII
    };
    size_t requests = 0;
    for (const std::string& address : bad) {
        SCOPED_TRACE(address);
        server.setGatewayReply(0, 0, address);
        engine::testing::LogCapture log;
        startSession();
        // A rejected address leads to no info request, so a round finishes one request and not
        // two.
        ASSERT_TRUE(waitFinished(++requests));
        EXPECT_TRUE(MsgMan::getInstance()->getLogicServerUrl().empty());
        EXPECT_TRUE(scheduled(&LogicMan::periodGetServerList));  // asked again at the next poll
        EXPECT_TRUE(log.contains("error:LogicMan::onGetServerList"));
    }
    EXPECT_EQ(server.count("logic", 2), 0u);
    // Once the gateway names a usable server, the next poll goes on with it.
    server.setGatewayReply(0, 0, good);
    // The rounds above ran no frames, so these ten seconds are the first game time the poll sees
    // and it fires once. Its gateway request and the info request that follows make the 2 added
    // below.
    advance(10.0);
    ASSERT_TRUE(waitFinished(requests + 2));
    EXPECT_TRUE(logic->serverInfoReceived);
}

TEST_F(ServerSessionTest, ALogicServerWithItsSchemeIsUsedAsGiven) {
    // The path given with the address is kept, and the part naming app, store and version is put
    // behind it.
    server.setGatewayReply(0, 0, "http://" + server.logicServer() + "/base");
    ASSERT_TRUE(runSession());
    const auto logicServer = requestsTo("logic");
    ASSERT_EQ(logicServer.size(), 1u);
    EXPECT_EQ(logicServer[0].path, "/base/quorvane_quorvane_googleplay_3.3.0/api.php");
    EXPECT_TRUE(logic->serverInfoReceived);
}

TEST_F(ServerSessionTest, ALaterGatewayReplyKeepsTheFirstLogicServer) {
    ASSERT_TRUE(runSession());
    const std::string url = MsgMan::getInstance()->getLogicServerUrl();
    // The new address differs from the one in use and nothing is expected to answer there, so a
    // switch would show both in the URL and in the info count.
    server.setGatewayReply(0, 0, "http://localhost:1");
    MsgMan::getInstance()->getServerList();
    ASSERT_TRUE(waitFinished(3));
    EXPECT_EQ(MsgMan::getInstance()->getLogicServerUrl(), url);
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerInfo));
    EXPECT_EQ(server.count("logic", 2), 1u);
}

// A second server on a port in use would split the session's requests with
// the first: it is refused, whichever of its two ports is taken.
TEST(ReferenceServerTest, APortInUseIsRefusedNotShared) {
    // The first server has to stay alive through the loop, because its open sockets are what the
    // second one runs into.
    RefServer first;
    ASSERT_TRUE(first.ok()) << first.problem();
    struct Case {
        const char* taken;
        RefServer::Options options;
        const char* problem;
    };
    // Each case hands over just one port that is already held, so the problem text has to name the
    // matching listener.
    const Case cases[] = {
        {"the gateway's", {first.gatewayPort(), 0, ""}, "the gateway cannot listen"},
        {"the logic server's", {0, first.logicPort(), ""}, "the logic server cannot listen"},
    };
    for (const Case& c : cases) {
        const RefServer second(c.options);
        EXPECT_FALSE(second.ok()) << c.taken;
        EXPECT_NE(second.problem().find(c.problem), std::string::npos) << c.taken << ": " << second.problem();
    }
}

TEST(LogicServerAddressTest, BareHostsAndHttpUrlsPass) {
    struct Case {
        std::string address;
        bool valid;
    };
    // A scheme counts only at the start and in any letter case, so a URL inside the query does no
    // harm. Ports must be numbers from 1 to 65535: 0 and 65536 fail on either side, as do a word
    // and a bare colon. An IPv6 host needs both brackets with something between them, and a user
    // name before the host is refused.
    const Case cases[] = {
        // The gateway's usual answer: the host part, with an optional port and path.
        {"127.0.0.1:18081", true},
        {"localhost:18081/game", true},
        {"localhost", true},
        {"[::1]:18081", true},
        {"localhost:18081/game?u=http://localhost", true},
        {"http://127.0.0.1:18081", true},
        {"https://localhost", true},
        {"HTTP://LOCALHOST/base", true},
        {"http://[::1]/base", true},
        // Empty hosts, other schemes, unusable ports and characters.
        {"", false},
        {":18081", false},
        {"/game", false},
        {"http://", false},
        {"http://#x", false},
        {"http://:18081", false},
        {"http:/localhost", false},
        {"gopher://localhost", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"localhost:0", false},
        {"localhost:65536", false},
        {"localhost:port", false},
        {"localhost:", false},
        {"[]:18081", false},
        {"[::1", false},
        {"user@localhost", false},
        {" localhost", false},
        {"localhost ", false},
        {"local host", false},
        {"localhost\t", false},
        {"\xc3\xb6localhost", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LogicMan::isValidLogicServer(c.address), c.valid) << c.address;
}

}  // namespace
}  // namespace sessiontest
