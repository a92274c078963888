// The HTTP worker pool against a real server: which statuses succeed, what a
// redirect keeps, the bounds on what a reply may cost, priorities, stopping,
// and a pool that cannot start.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/Thread.h"
#include "kzq/net/HttpCurl.h"
#include "kzq/net/HttpMan.h"

namespace {

using nettest::RecordingHandler;
using nettest::TestHttpServer;

const std::vector<std::string> kSucceeded = {"start", "success"};
const std::vector<std::string> kFailed = {"start", "failed"};
constexpr int kTimeout = 10;

class HttpManTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
    }
    void TearDown() override { kzq::HttpMan::getInstance()->stop(); }

    static bool waitAll(const std::vector<std::unique_ptr<RecordingHandler>>& handlers) {
        return nettest::pumpUntil([&] {
            for (const auto& handler : handlers) {
                if (!handler->finished()) return false;
            }
            return true;
        });
    }

    TestHttpServer server;
};

TEST_F(HttpManTest, StatusesFromTwoHundredToTwoNinetyNineSucceedEverythingElseFails) {
    nettest::RefusingPort refusing;
    struct Case {
        bool post;
        std::string url;
        int timeout;
        std::vector<std::string> calls;
        std::string body;  // checked on success
    };
    const std::vector<Case> cases = {
        {false, server.url("/status/200"), kTimeout, kSucceeded, "status 200"},
        {true, server.url("/status/201"), kTimeout, kSucceeded, "status 201"},
        {false, server.url("/status/299"), kTimeout, kSucceeded, "status 299"},
        {false, server.url("/status/204"), kTimeout, kSucceeded, ""},
        {false, server.url("/status/404"), kTimeout, kFailed, ""},
        {true, server.url("/status/500"), kTimeout, kFailed, ""},
        {false, server.url("/status/300"), kTimeout, kFailed, ""},
        {false, server.url("/status/199"), kTimeout, kFailed, ""},
        {false, server.url("/redirect?to=/status/404"), kTimeout, kFailed, ""},
        {false, refusing.url("/status/200"), kTimeout, kFailed, ""},
        {false, server.url("/delay/4000"), 1, kFailed, ""},  // the total time-out
        {false, "notaurl", kTimeout, kFailed, ""},
    };
    std::vector<std::unique_ptr<RecordingHandler>> handlers;
    for (const Case& c : cases) {
        handlers.push_back(std::make_unique<RecordingHandler>());
        if (c.post) {
            kzq::HttpMan::getInstance()->post(c.url, "payload", handlers.back().get(), c.timeout, 0);
        } else {
            kzq::HttpMan::getInstance()->get(c.url, handlers.back().get(), c.timeout, 1);
        }
    }
    ASSERT_TRUE(waitAll(handlers));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(handlers[i]->calls(), cases[i].calls) << cases[i].url;
        EXPECT_TRUE(handlers[i]->offGameThread()) << cases[i].url;
        if (cases[i].calls == kSucceeded) {
            EXPECT_EQ(handlers[i]->body(), cases[i].body) << cases[i].url;
        }
    }
}

TEST_F(HttpManTest, RedirectedPostKeepsMethodAndBodyWithinFiveHops) {
    std::string body;
    for (int i = 0; i < 512; ++i) body.push_back(static_cast<char>(i & 0xFF));  // every byte value, zeros too
    struct Case {
        std::string path;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"/hops/1", kSucceeded},
        {"/hops/5", kSucceeded},
        {"/hops/6", kFailed},  // one redirect more than allowed
        {"/redirect?to=file:///etc/hostname", kFailed},
        {"/redirect?to=ftp://127.0.0.1/x", kFailed},
    };
    for (const Case& c : cases) {
        RecordingHandler handler;
        kzq::HttpMan::getInstance()->post(server.url(c.path), body, &handler, kTimeout, 1);
        ASSERT_TRUE(nettest::pumpUntil([&] { return handler.finished(); })) << c.path;
        EXPECT_EQ(handler.calls(), c.calls) << c.path;
        if (c.calls == kSucceeded) {
            EXPECT_EQ(handler.body(), body) << c.path;
        }
    }
    // Every hop that reached /hops/0 was a POST that carried the whole body.
    int arrived = 0;
    for (const TestHttpServer::Received& received : server.received()) {
        if (received.path != "/hops/0") continue;
        ++arrived;
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.body, body);
    }
    EXPECT_EQ(arrived, 2);
}

TEST_F(HttpManTest, RepliesOverTheSizeBoundFailTheRequest) {
    const size_t limit = kzq::HttpCurl::kMaxResponseBytes;
    struct Case {
        std::string path;
        std::vector<std::string> calls;
        size_t size;
    };
    const std::vector<Case> cases = {
        {"/big/" + std::to_string(limit), kSucceeded, limit},
        {"/big/" + std::to_string(limit + 1), kFailed, 0},
        {"/gzip/1000", kSucceeded, 1000},                    // content encoding is undone
        {"/gzip/" + std::to_string(limit * 4), kFailed, 0},  // small on the wire, a bomb decoded
    };
    std::vector<std::unique_ptr<RecordingHandler>> handlers;
    for (const Case& c : cases) {
        handlers.push_back(std::make_unique<RecordingHandler>());
        kzq::HttpMan::getInstance()->get(server.url(c.path), handlers.back().get(), kTimeout, 0);
    }
    ASSERT_TRUE(waitAll(handlers));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(handlers[i]->calls(), cases[i].calls) << cases[i].path;
        if (cases[i].calls == kSucceeded) {
            EXPECT_EQ(handlers[i]->body().size(), cases[i].size) << cases[i].path;
        }
    }
}

TEST_F(HttpManTest, PriorityWithoutQueueDropsTheRequestSilently) {
    engine::testing::LogCapture log;
    RecordingHandler dropped;
    kzq::HttpMan::getInstance()->post(server.url("/echo"), "x", &dropped, kTimeout, 3);
    kzq::HttpMan::getInstance()->get(server.url("/echo"), &dropped, kTimeout, 0x80000000u);
    // A request after it on a served priority: by the time it is back, a
    // served drop would have shown up at the server too.
    RecordingHandler served;
    kzq::HttpMan::getInstance()->post(server.url("/echo"), "y", &served, kTimeout, 1);
    ASSERT_TRUE(nettest::pumpUntil([&] { return served.finished(); }));
    EXPECT_TRUE(dropped.calls().empty());
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, "y");
}

TEST_F(HttpManTest, EightWorkersAreBusyAtOnceFourPerPriority) {
    server.setHoldTarget(8);
    std::vector<std::unique_ptr<RecordingHandler>> handlers;
    for (int i = 0; i < 12; ++i) {
        handlers.push_back(std::make_unique<RecordingHandler>());
        const unsigned int priority = i % 2;
        kzq::HttpMan::getInstance()->get(server.url("/hold/p" + std::to_string(priority)), handlers.back().get(),
                                         kTimeout, priority);
    }
    ASSERT_TRUE(waitAll(handlers));
    for (const auto& handler : handlers) EXPECT_EQ(handler->calls(), kSucceeded);
    EXPECT_EQ(server.peakInFlight(""), 8);
    EXPECT_EQ(server.peakInFlight("p0"), 4);
    EXPECT_EQ(server.peakInFlight("p1"), 4);
}

TEST_F(HttpManTest, StopWaitsForTransfersInFlightAndDropsQueuedOnes) {
    kzq::HttpMan::getInstance()->stop();
    ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{1, 1}}));
    server.setHoldTarget(1000);  // held until released
    RecordingHandler inFlight;
    kzq::HttpMan::getInstance()->get(server.url("/hold/stop"), &inFlight, kTimeout, 1);
    std::vector<std::unique_ptr<RecordingHandler>> queued;
    for (int i = 0; i < 3; ++i) {
        queued.push_back(std::make_unique<RecordingHandler>());
        kzq::HttpMan::getInstance()->get(server.url("/echo"), queued.back().get(), kTimeout, 1);
    }
    ASSERT_TRUE(nettest::pumpUntil([&] { return server.peakInFlight("stop") == 1; }));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.release();
    });
    kzq::HttpMan::getInstance()->stop();
    releaser.join();
    EXPECT_EQ(inFlight.calls(), kSucceeded);  // finished before stop returned
    for (const auto& handler : queued) EXPECT_TRUE(handler->calls().empty());
    // A stopped manager drops everything.
    RecordingHandler late;
    kzq::HttpMan::getInstance()->get(server.url("/echo"), &late, kTimeout, 1);
    EXPECT_TRUE(late.calls().empty());
    EXPECT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));  // for TearDown
}

TEST_F(HttpManTest, InitRefusesToRunTwice) {
    engine::testing::LogCapture log;
    EXPECT_FALSE(kzq::HttpMan::getInstance()->init({{2, 1}}));
    EXPECT_TRUE(log.contains("error:HttpMan::init, already running"));
    RecordingHandler handler;
    kzq::HttpMan::getInstance()->get(server.url("/echo"), &handler, kTimeout, 1);
    ASSERT_TRUE(nettest::pumpUntil([&] { return handler.finished(); }));
    EXPECT_EQ(handler.calls(), kSucceeded);
}

// A manager whose third worker cannot be started.
class FailingStartMan : public kzq::HttpMan {
public:
    ~FailingStartMan() override = default;
    int starts = 0;

protected:
    bool startThread(kzq::Thread& thread) override {
        if (++starts == 3) return false;
        return kzq::HttpMan::startThread(thread);
    }
};

TEST(HttpManStartTest, WorkerThatCannotStartIsNotWaitedFor) {
    kzq::Thread::recordMainThreadId();
    engine::testing::LogCapture log;
    FailingStartMan man;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(man.init({{0, 2}, {1, 2}}));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    EXPECT_EQ(man.starts, 3);
    EXPECT_TRUE(log.contains("error:HttpMan::init, worker not started, priority=1"));
    TestHttpServer server;
    RecordingHandler handler;
    man.get(server.url("/echo"), &handler, kTimeout, 0);
    man.get(server.url("/echo"), &handler, kTimeout, 1);
    nettest::pumpFor(50);
    EXPECT_TRUE(handler.calls().empty());
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
