#include "SessionFixture.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/net/EventHttpProtocolMan.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/HttpProtocolEvent.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/ShopMan.h"
#include "logic/EventMan.h"
#include "logic/LogicMan.h"
#include "logic/PurchaseLedger.h"
#include "support/GameFixture.h"
#include "support/ViewFixture.h"

namespace sessiontest {

namespace {

constexpr int kWaitMs = 20000;
constexpr float kFrame = 1.0f / 60.0f;
// Ahead of the protocol manager's own listener, which runs the processor.
constexpr int kBeforeProcessors = 1;

void drain() { kzq::WEventDispatchQueue::getInstance().update(kFrame); }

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
    msg->setChannelSource([this] { return channel; });

    kzq::EventHttpProtocolMan::getInstance()->addEventListener(
        kzq::kEventTypeHttpNewProtocol, this, &SessionTest::onFinished, std::string(), kBeforeProcessors);
    EventMan::getInstance()->addEventListener(kEventTypeMsgError, this, &SessionTest::onMsgError);
}

void SessionTest::TearDown() {
    // A reply still in flight is handed over (and processed) while the workers stop.
    std::atomic<bool> stopped{false};
    std::thread stopper([&stopped] {
        kzq::HttpMan::getInstance()->stop();
        stopped = true;
    });
    while (!stopped) {
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stopper.join();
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

bool SessionTest::pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void SessionTest::advance(double seconds) {
    const long frames = std::lround(seconds / tester.frameSeconds());
    for (long i = 0; i < frames; ++i) {
        drain();
        tester.step(1);
    }
}

bool SessionTest::waitFinished(size_t n) {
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
