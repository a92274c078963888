// The URL loader and the resource loader against the test server: the events
// on the game thread, what the content is under each key and compression
// setting, and who deletes the loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/net/HttpCurl.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/ResLoader.h"
#include "kzq/net/URLLoadEvent.h"
#include "kzq/net/URLLoader.h"
#include "support/TempDir.h"
#include "support/refserver/WireCodec.h"

namespace {

using nettest::TestHttpServer;

constexpr int kTimeout = 10;
// LoaderWatch's events vector is compared whole with these lists, so a repeated, extra or
// reordered event fails a test just as a missing one does.
const std::vector<std::string> kCompleted = {kzq::kEventTypeLoadStart, kzq::kEventTypeLoadComplete};
const std::vector<std::string> kFailed = {kzq::kEventTypeLoadStart, kzq::kEventTypeLoadFailed};

// Listens to every event of one loader and keeps what it saw.
class LoaderWatch {
public:
    // The loader is handed this object's address, so a watch must stay in place until the loader
    // has sent its last event.
    explicit LoaderWatch(kzq::URLLoader* loader, bool deleteOnEnd = false) : deleteOnEnd_(deleteOnEnd) {
        for (const char* type : {kzq::kEventTypeLoadStart, kzq::kEventTypeLoadComplete, kzq::kEventTypeLoadFailed,
                                 kzq::kEventTypeResSaveFailed}) {
            loader->addEventListener(type, this, &LoaderWatch::onEvent);
        }
    }
    // Any event other than the start counts as the end, a failed save included. Content and
    // identity are copied here because the loader may be gone by the time the test looks at them.
    void onEvent(kzq::WEvent* event) {
        auto* loadEvent = static_cast<kzq::URLLoadEvent*>(event);
        events.push_back(event->type);
        // Once one event arrives on another thread the flag stays false, whatever the later ones
        // do.
        onGameThread = onGameThread && kzq::Thread::isInMainThread();
        if (event->type == kzq::kEventTypeLoadStart) return;
        content = loadEvent->loader->getContent();
        identity = loadEvent->loader->getIdentity();
        ended = true;
        // Deletion comes last because content and identity are read through this same pointer.
        if (deleteOnEnd_) delete loadEvent->loader;
    }

    std::vector<std::string> events;
    std::string content;
    std::string identity;
    bool onGameThread = true;
    bool ended = false;

private:
    bool deleteOnEnd_;
};

class URLLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The thread that runs the test, and later pumps the events, is recorded as the game
        // thread that LoaderWatch checks against.
        kzq::Thread::recordMainThreadId();
        ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
    }
    // HttpMan is one shared instance, so it is stopped after each test. TearDown runs before the
    // fixture's members are destroyed, so the server still exists while the transfers are being
    // stopped.
    void TearDown() override { kzq::HttpMan::getInstance()->stop(); }

    TestHttpServer server;
};

TEST_F(URLLoaderTest, GetReportsStartThenCompletionOnTheGameThread) {
    struct Case {
        std::string identity;
        std::string expectedIdentity;
    };
    const std::string url = server.url("/big/10");
    // An empty identity is replaced by the URL, while a given one such as "avatar-7" is kept.
    for (const Case& c : std::vector<Case>{{"", url}, {"avatar-7", "avatar-7"}}) {
        kzq::URLLoader* loader = kzq::URLLoader::newInstance();
        LoaderWatch watch(loader);
        loader->get(url, c.identity, kTimeout, 0);
        // The identity is already settled when get returns, before any event has been pumped.
        EXPECT_EQ(loader->getIdentity(), c.expectedIdentity);
        ASSERT_TRUE(nettest::pumpUntil([&] { return watch.ended; }));
        EXPECT_EQ(watch.events, kCompleted);
        EXPECT_TRUE(watch.onGameThread);
        EXPECT_EQ(watch.content, "xxxxxxxxxx");
        EXPECT_EQ(loader->getUrl(), url);
        delete loader;  // autoDelete off: the loader outlived its events
    }
}

TEST_F(URLLoaderTest, ContentUndoesTheKeysAndCompressionSetUp) {
    const std::string text = "{\"text\": \"a loader body\", \"n\": 12345}";
    const std::string replyKey = "reply-key";
    const std::string requestKey = "request-key";
    server.setFraming(requestKey, replyKey, true);
    struct Case {
        std::string name;
        std::string path;
        bool post;
        std::string recvKey;
        std::string sendKey;
        bool compress;
        std::vector<std::string> events;
        std::string content;
    };
    // The server's /echo returns the body as sent. In "reply key only" the loader therefore runs
    // RC4 over plain text, and since RC4 is its own inverse the result equals that text encrypted.
    // The last two rows fail while the reply is unpacked: 100 plain characters are no deflate
    // stream, and the other inflates to one byte more than kMaxResponseBytes.
    const std::vector<Case> cases = {
        {"plain", "/echo", true, "", "", false, kCompleted, text},
        {"reply key only", "/echo", true, replyKey, "", false, kCompleted, testsupport::WireCodec::rc4(replyKey, text)},
        {"both keys and compression", "/proto/echo", true, replyKey, requestKey, true, kCompleted, text},
        {"reply not a deflate stream", "/big/100", false, "", "", true, kFailed, ""},
        {"reply inflates past the bound", "/deflate/" + std::to_string(kzq::HttpCurl::kMaxResponseBytes + 1), false, "",
         "", true, kFailed, ""},
    };
    for (const Case& c : cases) {
        kzq::URLLoader* loader = kzq::URLLoader::newInstance();
        // The receive key goes first here, while setFraming above takes the request key first.
        // Swapping the two would break the framed case.
        loader->setEncryptKey(c.recvKey, c.sendKey);
        loader->setCompress(c.compress);
        // The loader deletes itself after its end event, so the loop has no delete and the checks
        // below read only the watch.
        loader->setAutoDelete(true);
        LoaderWatch watch(loader);
        if (c.post) {
            loader->post(server.url(c.path), text, "", kTimeout, 0);
        } else {
            loader->get(server.url(c.path), "", kTimeout, 0);
        }
        ASSERT_TRUE(nettest::pumpUntil([&] { return watch.ended; })) << c.name;
        EXPECT_EQ(watch.events, c.events) << c.name;
        EXPECT_EQ(watch.content, c.content) << c.name;
    }
    // The framed request was what the server's own codec expects.
    EXPECT_EQ(server.received()[2].body, testsupport::WireCodec::encode(text, requestKey, true));
}

TEST_F(URLLoaderTest, FailuresReportFailedAndTheListenerMayDeleteTheLoader) {
    nettest::RefusingPort refusing;
    // Two error statuses from a server that answers and one port that refuses the connection must
    // all end in the same pair of events.
    for (const std::string& url : {server.url("/status/404"), server.url("/status/500"), refusing.url("/x")}) {
        kzq::URLLoader* loader = kzq::URLLoader::newInstance();
        LoaderWatch watch(loader, true);  // deletes the loader in its failure event
        loader->get(url, "", kTimeout, 0);
        ASSERT_TRUE(nettest::pumpUntil([&] { return watch.ended; })) << url;
        // The listener has already deleted the loader, so only the watch may be read from here on.
        EXPECT_EQ(watch.events, kFailed) << url;
    }
    // The time-out is the caller's.
    kzq::URLLoader* loader = kzq::URLLoader::newInstance();
    loader->setAutoDelete(true);
    LoaderWatch watch(loader);
    // The server holds this reply back for longer than the limit of 1 passed here, which replaces
    // the usual kTimeout.
    loader->get(server.url("/delay/4000"), "", 1, 0);
    ASSERT_TRUE(nettest::pumpUntil([&] { return watch.ended; }));
    EXPECT_EQ(watch.events, kFailed);
}

TEST_F(URLLoaderTest, FailedDeflateOfThePostSendsNothing) {
    engine::testing::LogCapture log;
    kzq::URLLoader* loader = kzq::URLLoader::newInstance();
    loader->setCompress(true);
    LoaderWatch watch(loader);
    loader->post(server.url("/echo"), "", "", kTimeout, 0);
    // The log is read before anything is pumped, so post must find the failure within its own
    // call.
    EXPECT_TRUE(log.contains("error:URLLoader::post, compress failed, length=0"));
    // Pumping for a while gives a request or event that should not exist the time to turn up
    // before the two checks for emptiness.
    nettest::pumpFor(50);
    EXPECT_TRUE(watch.events.empty());
    EXPECT_TRUE(server.received().empty());
    // No end event ever comes, so nothing but the caller can delete this loader.
    delete loader;
}

TEST_F(URLLoaderTest, ResourceLoaderSavesTheReplyBeforeCompleting) {
    testsupport::TempDir tmp;
    // An ordinary file stands where "blocker/file" needs a folder, so that save cannot succeed.
    ASSERT_TRUE(kzq::CommonUtils::writeFile(tmp.file("blocker"), "a file where a folder should be"));
    struct Case {
        std::string name;
        std::string savePath;
        std::vector<std::string> events;
    };
    // The folders under "cache" are not made by the test, so the save has to create them on its
    // way.
    const std::vector<Case> cases = {
        {"saved", tmp.file("cache/MapRes/001/ABC"), kCompleted},
        {"no path", "", {kzq::kEventTypeLoadStart, kzq::kEventTypeResSaveFailed}},
        {"write fails", tmp.file("blocker/file"), {kzq::kEventTypeLoadStart, kzq::kEventTypeResSaveFailed}},
    };
    for (const Case& c : cases) {
        kzq::ResLoader* loader = kzq::ResLoader::newInstance();
        loader->saveToFile = true;
        loader->savePath = c.savePath;
        loader->setAutoDelete(true);  // never applied to a failed save
        LoaderWatch watch(loader);
        loader->get(server.url("/big/300"), "", kTimeout, 0);
        ASSERT_TRUE(nettest::pumpUntil([&] { return watch.ended; })) << c.name;
        EXPECT_EQ(watch.events, c.events) << c.name;
        // After a completion auto-delete has already removed the loader, so only the saved file is
        // checked. In the other branch the loader can still be read.
        if (c.events == kCompleted) {
            EXPECT_EQ(testsupport::slurp(c.savePath), std::string(300, 'x'));
        } else {
            EXPECT_EQ(loader->retryCount, 0);  // still alive: the owner deletes it
            delete loader;
        }
    }
}

}  // namespace
