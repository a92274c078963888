/*
 * Brings the game's singletons to a known state for each test, points MsgMan at a reference server
 * and counts the requests that end. SetUp resets the game core first and installs its listeners
 * and hooks last, on top of that clean state. startSession sends the first gateway request and
 * starts the poll; the test then waits with waitFinished, which drains the hand-over queue until
 * the count kept by onFinished is high enough. Draining runs no frames, so timers move only
 * through advance. TearDown takes back what refers to the fixture.
 */
#include "SessionFixture.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/Thread.h"
#include "kzq/net/EventHttpProtocolMan.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/HttpProtocolEvent.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/ShopMan.h"
#include "logic/EventMan.h"
#include "logic/LogicMan.h"
#include "logic/PurchaseLedger.h"
#include "support/GameFixture.h"
#include "support/HandOver.h"
#include "support/ViewFixture.h"

namespace sessiontest {

namespace {

// Ahead of the protocol manager's own listener, which runs the processor.
constexpr int kBeforeProcessors = 1;

}  // namespace

void SessionTest::SetUp() {
    ASSERT_TRUE(server.ok()) << server.problem();
    testsupport::resetGameCore();
    testsupport::useGameAssets();  // the popups the session opens read their scene files
    kzq::Thread::recordMainThreadId();
    ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
    tester.runScene(engine::Scene::create());

    LogicMan* logic = LogicMan::getInstance();
    logic->serverInfoReceived = false;
    logic->setDataPath(dir.file("save.data"));
    // The hook captures this fixture and records the status instead of ending the process, so
    // TearDown has to put nullptr back.
    LogicMan::setProcessExit([this](int status) { exits.push_back(status); });
    PurchaseLedger::getInstance()->clear();
    kzq::ShopMan::_supportedShopMans.clear();
    kzq::ShopMan::_activeShopMans.clear();
    kzq::AdMan::_supportedAdMans.clear();
    kzq::AdMan::_supportedAdLocations.clear();

    MsgMan* msg = MsgMan::getInstance();
    msg->init(server.gatewayUrl());
    msg->setLogicServerUrl(std::string());
    channel.appId = 0;
    channel.releasePlatform = 1000;
    channel.productIdPrefix = "kzq.quorvane";
    // The channel is read at each call, so a test may change its fields after SetUp and the next
    // address uses them.
    msg->setChannelSource([this] { return channel; });

    kzq::EventHttpProtocolMan::getInstance()->addEventListener(
        kzq::kEventTypeHttpNewProtocol, this, &SessionTest::onFinished, std::string(), kBeforeProcessors);
    EventMan::getInstance()->addEventListener(kEventTypeMsgError, this, &SessionTest::onMsgError);
}

void SessionTest::TearDown() {
    // The workers stop first, while the listeners and hooks they may still lead to are in place.
    testsupport::stopHttpWorkers();
    kzq::EventHttpProtocolMan::getInstance()->removeAllForListener(this);
    EventMan::getInstance()->removeAllForListener(this);
    MsgMan::getInstance()->setChannelSource(nullptr);
    LogicMan::setProcessExit(nullptr);
}

void SessionTest::startSession() {
    LogicMan* logic = LogicMan::getInstance();
    MsgMan::getInstance()->getServerList();
    engine::Director::getInstance()->getScheduler()->schedule(&LogicMan::periodGetServerList, logic,
                                                              MsgMan::kGatewayPollSeconds, false);
}

bool SessionTest::pumpUntil(const std::function<bool()>& done) { return testsupport::drainUntil(done); }

void SessionTest::advance(double seconds) { testsupport::advanceDraining(tester, seconds); }

bool SessionTest::waitFinished(size_t n) {
    // The count runs from the start of the test, so a second session of two requests is awaited
    // with 4, not 2.
    return pumpUntil([this, n] { return finished >= n; });
}

void SessionTest::onFinished(kzq::WEvent* event) {
    (void)event;
    ++finished;
}

void SessionTest::onMsgError(kzq::WEvent* event) {
    (void)event;
    ++msgErrors;
}

}  // namespace sessiontest
