// The protocol manager against the test server's own framing codec: the wire
// form both ways, the body bound, every failure ending as the error event, and
// replies reaching the game thread one at a time, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"
#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/core/ZLibUtil.h"
#include "kzq/net/EventHttpProtocolMan.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/HttpProtocolErrorEvent.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/ProtocolLoader.h"
#include "kzq/net/ProtocolLoaderCompleteEvent.h"
#include "support/refserver/WireCodec.h"

namespace {

using nettest::EchoRequest;
using nettest::processedReplies;
using nettest::TestHttpServer;

constexpr int kTimeout = 10;

// One "kEventTypeHttpProtocolError" as a listener saw it.
struct ErrorSeen {
    std::string url;
    std::string body;
    bool onGameThread;
};

// Sets up the manager singleton and a test server with matching keys for each test. A request
// posted through the manager ends in one of two lists, errors or processedReplies(), and both are
// filled on the game thread, so a test has to pump frames to see either.
class ProtocolManTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 4}, {1, 4}}));
        // The manager outlives the test, so each setting is assigned again here;
        // CompressFailureSendsNothing, for one, swaps the coder.
        man = kzq::EventHttpProtocolMan::getInstance();
        man->coder = kzq::JsonProtocolCoder::getDefaultInstance();
        man->recvKey = kzq::settings::kProtocolRecvKey;
        man->sendKey = kzq::settings::kProtocolSendKey;
        man->compress = true;
        man->addEventListener(kzq::kEventTypeHttpProtocolError, this, &ProtocolManTest::onError);
        // The server reads with the client's send key and answers with its receive key.
        server.setFraming(kzq::settings::kProtocolSendKey, kzq::settings::kProtocolRecvKey, true);
        processedReplies().clear();
    }
    void TearDown() override {
        // The manager holds a pointer to this fixture, which is about to be destroyed.
        man->removeAllForListener(this);
        kzq::HttpMan::getInstance()->stop();
    }

    // The cast is unchecked; it holds because this listener is registered for the error event type
    // alone.
    void onError(kzq::WEvent* event) {
        const auto* error = static_cast<kzq::HttpProtocolErrorEvent*>(event);
        errors.push_back({error->url, error->body, kzq::Thread::isInMainThread()});
    }

    // Waiting on the sum lets a pump stop on failure as well as on success; the assertions after
    // it then tell which of the two happened.
    size_t outcomes() const { return errors.size() + processedReplies().size(); }

    // The body the client sends for message, built by the server's codec.
    static std::string wireBody(const kzq::Protocol& message) {
        // Tests compare this byte for byte with what was sent, so both codecs have to produce the
        // same compressed bytes, not merely bytes that inflate to the same text.
        std::string text;
        kzq::JsonProtocolCoder::getDefaultInstance()->encode(&message, text);
        return testsupport::WireCodec::encode(text, kzq::settings::kProtocolSendKey, true);
    }

    kzq::EventHttpProtocolMan* man = nullptr;
    TestHttpServer server;
    std::vector<ErrorSeen> errors;
};

TEST_F(ProtocolManTest, RequestAndReplyTravelInTheSharedFraming) {
    // A two-byte UTF-8 character, quotes and a newline all have to survive the JSON round trip.
    // The escape \xA9 ends at "l" because that is no hex digit; a letter from a to f there would
    // be read as part of it.
    const EchoRequest request(7, "h\xC3\xA9llo \"quoted\"\n");
    man->post(server.url("/proto"), &request, kTimeout);
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 1; }));
    ASSERT_EQ(processedReplies().size(), 1u);
    EXPECT_EQ(processedReplies()[0].seq, 7);
    EXPECT_EQ(processedReplies()[0].text, request.text);
    EXPECT_TRUE(processedReplies()[0].onGameThread);
    // What the server deciphered and inflated is the message's styled JSON.
    std::string styled;
    kzq::JsonProtocolCoder::getDefaultInstance()->encode(&request, styled);
    ASSERT_EQ(server.protocolTexts().size(), 1u);
    EXPECT_EQ(server.protocolTexts()[0], styled);
    EXPECT_NE(styled.find('\n'), std::string::npos);  // styled, not compact
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, wireBody(request));
}

TEST_F(ProtocolManTest, FailuresEndAsTheErrorEventWithTheRequestAsSent) {
    // Held for the whole test, so no other program can start listening on the port in between.
    nettest::RefusingPort refusing;
    struct Case {
        std::string url;
        int timeout;
        // Tells the two kinds of failure apart: the transfer itself failed, or a body arrived that
        // did not decode.
        std::string log;
    };
    const std::vector<Case> cases = {
        {server.url("/status/404"), kTimeout, "error:EventHttpProtocolMan, onResponseFailed"},
        {server.url("/status/500"), kTimeout, "error:EventHttpProtocolMan, onResponseFailed"},
        {refusing.url("/proto"), kTimeout, "error:EventHttpProtocolMan, onResponseFailed"},
        {server.url("/proto/delay"), 1, "error:EventHttpProtocolMan, onResponseFailed"},
        {server.url("/proto/big"), kTimeout, "error:EventHttpProtocolMan, onResponseFailed"},
        // Transfers that succeed but carry nothing that decodes.
        {server.url("/proto/empty"), kTimeout, "error:HttpProtocolMan, received invalid protocol"},
        {server.url("/proto/garbage"), kTimeout, "error:HttpProtocolMan, received invalid protocol"},
        {server.url("/proto/bomb"), kTimeout, "error:HttpProtocolMan, received invalid protocol"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh capture for each case, so a message logged by an earlier case cannot satisfy
        // this one's check.
        engine::testing::LogCapture log;
        // The case index goes into the body, so an event that belongs to another case would fail
        // the body comparison below.
        const EchoRequest request(static_cast<int>(i), "case");
        // Brings outcomes() back to 0, as no case is expected to add a processed reply; the check
        // after the loop confirms that.
        errors.clear();
        man->post(cases[i].url, &request, cases[i].timeout);
        ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 1; })) << cases[i].url;
        ASSERT_EQ(errors.size(), 1u) << cases[i].url;
        EXPECT_EQ(errors[0].url, cases[i].url);
        EXPECT_EQ(errors[0].body, wireBody(request)) << cases[i].url;
        EXPECT_TRUE(errors[0].onGameThread);
        EXPECT_TRUE(log.contains(cases[i].log)) << cases[i].url;
    }
    EXPECT_TRUE(processedReplies().empty());
}

TEST_F(ProtocolManTest, ReplyWithoutProcessorIsLoggedAndPostedAsError) {
    // Type 102 has a factory, so the reply decodes and the failure comes only at the processor
    // lookup.
    server.setProtocolReply([](const Json::Value&) { return std::string(R"({"type": 102})"); });
    engine::testing::LogCapture log;
    const EchoRequest request(1, "orphan");
    man->post(server.url("/proto"), &request, kTimeout);
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 1; }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].url, server.url("/proto"));
    // The event carries the request's body, not the reply's, just as it does when a transfer
    // fails.
    EXPECT_EQ(errors[0].body, wireBody(request));
    EXPECT_TRUE(log.contains("error:EventHttpProtocolMan fail to find processor for protocol 102"));
    EXPECT_FALSE(log.contains("onResponseFailed"));
}

// A request whose text field is filled until the body reaches a wanted size.
class SizedRequest {
public:
    // The shortest prefix of noise, from `from` characters on, whose body
    // (compressed and enciphered) is bodySize bytes long; -1 when none is.
    static int fillerFor(size_t bodySize, const std::string& noise, size_t from) {
        // Steps one character at a time, since a longer prefix can add no byte or more than one to
        // the compressed body. A size can therefore be skipped, and the caller has to check for
        // -1.
        for (size_t n = from; n <= noise.size(); ++n) {
            const size_t size = bodyOf(noise.substr(0, n)).size();
            if (size == bodySize) return static_cast<int>(n);
            // Sizes may dip again after passing the target, so the scan gives up only once it is
            // more than 8 bytes over: for 65536, from 65545 on.
            if (size > bodySize + 8) break;
        }
        return -1;
    }
    // Measures with seq 0 while the test sends 1 and 2; a single digit keeps the JSON at the same
    // length.
    static std::string bodyOf(const std::string& text) {
        const EchoRequest request(0, text);
        std::string json;
        kzq::JsonProtocolCoder::getDefaultInstance()->encode(&request, json);
        std::string deflated;
        kzq::ZLibUtil::deflate(json, deflated);
        return deflated;  // RC4 keeps the length
    }
};

TEST_F(ProtocolManTest, BodyOfExactlyTheLimitIsSentOneByteMoreIsRefused) {
    // Printable noise barely compresses, so the body grows with the text.
    kzq::Random::seed(20240601);
    // The fixed seed makes the noise, and so the lengths found below, the same in each run.
    std::string noise;
    // With 64 symbols a character carries 6 bits, so deflate can save about a quarter: a body of
    // 65536 bytes needs some 87400 characters, which 100000 covers.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    for (int i = 0; i < 100000; ++i) noise.push_back(alphabet[kzq::Random::i32RandomUniform(0, 63)]);
    // Binary search for the neighbourhood, then the exact lengths.
    size_t low = 0;
    size_t high = noise.size();
    // Keeps the body for low under 65500 bytes and the one for high at or above it. Each probe
    // compresses a whole prefix, so halving down to 64 characters spares the linear scan most of
    // its work, and stopping short of the limit leaves both exact sizes ahead of it.
    while (high - low > 64) {
        const size_t mid = (low + high) / 2;
        (SizedRequest::bodyOf(noise.substr(0, mid)).size() < 65500 ? low : high) = mid;
    }
    const int atLimit = SizedRequest::fillerFor(65536, noise, low);
    const int overLimit = SizedRequest::fillerFor(65537, noise, low);
    // Catches the -1 before it is cast to size_t, where it would become a huge length.
    ASSERT_GT(atLimit, 0);
    ASSERT_GT(overLimit, 0);

    engine::testing::LogCapture log;
    const EchoRequest over(2, noise.substr(0, static_cast<size_t>(overLimit)));
    man->post(server.url("/proto"), &over, kTimeout);
    // Checked without pumping: the refusal is logged inside post() itself.
    EXPECT_TRUE(log.contains("error:HttpProtocolMan::post, protocol length invalid, length=65537"));
    const EchoRequest exact(1, noise.substr(0, static_cast<size_t>(atLimit)));
    man->post(server.url("/proto"), &exact, kTimeout);
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 1; }));
    // A refused post raises no error event either, so the single outcome belongs to the second
    // request.
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(processedReplies().size(), 1u);
    EXPECT_EQ(processedReplies()[0].seq, 1);
    // One request at the server means the body of 65537 bytes was not sent.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body.size(), 65536u);
    EXPECT_TRUE(errors.empty());
    // The bound counts the compressed body: a far longer text that compresses well goes out.
    const EchoRequest repetitive(3, std::string(200000, 'a'));
    man->post(server.url("/proto"), &repetitive, kTimeout);
    // The reply to the exact-size request is still in the list, so the count to wait for is 2.
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 2; }));
    EXPECT_EQ(processedReplies().back().seq, 3);
}

// A coder whose text is empty, which the compressor refuses.
class EmptyCoder : public kzq::ProtocolCoder {
public:
    void encode(const kzq::Protocol*, std::string& out) const override { out.clear(); }
    kzq::Protocol* decode(const std::string&) const override { return nullptr; }
};

TEST_F(ProtocolManTest, CompressFailureSendsNothing) {
    const EmptyCoder coder;
    // The manager keeps a pointer to this local object, so it must be given another coder before
    // the test returns.
    man->coder = &coder;
    engine::testing::LogCapture log;
    const EchoRequest request(1, "x");
    man->post(server.url("/proto"), &request, kTimeout);
    EXPECT_TRUE(log.contains("error:HttpProtocolMan::post, compress failed, length=0"));
    man->coder = kzq::JsonProtocolCoder::getDefaultInstance();
    man->post(server.url("/proto"), &request, kTimeout);  // a later request still goes out
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == 1; }));
    // Two posts but one arrival: the one that failed to compress did not reach the server.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProtocolManTest, OneWorkerDeliversRepliesInRequestOrder) {
    // SetUp() started several workers, whose replies could overtake one another; the pool is
    // restarted with a single worker to make the order predictable.
    kzq::HttpMan::getInstance()->stop();
    ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{1, 1}}));
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        const EchoRequest request(i, "n" + std::to_string(i));
        man->post(server.url("/proto"), &request, kTimeout);
    }
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == count; }));
    ASSERT_EQ(processedReplies().size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(processedReplies()[static_cast<size_t>(i)].seq, i);
        EXPECT_EQ(processedReplies()[static_cast<size_t>(i)].text, "n" + std::to_string(i));
    }
}

TEST_F(ProtocolManTest, ManyWorkersHandRepliesOverOneAtATimeOnTheGameThread) {
    const int count = 40;
    for (int i = 0; i < count; ++i) {
        const EchoRequest request(i, "m");
        man->post(server.url("/proto"), &request, kTimeout);
    }
    ASSERT_TRUE(nettest::pumpUntil([&] { return outcomes() == count; }));
    // Order is left open here. With 40 outcomes, 40 distinct numbers mean that no reply was lost
    // or delivered twice; one duplicate would leave 39.
    std::set<int> seen;
    for (const nettest::ProcessedReply& reply : processedReplies()) {
        EXPECT_TRUE(reply.onGameThread);
        EXPECT_FALSE(reply.reentered);
        seen.insert(reply.seq);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(count));
}

TEST_F(ProtocolManTest, PlainFramingWithoutKeysOrCompression) {
    server.setFraming("", "", false);
    kzq::ProtocolLoader* loader = kzq::ProtocolLoader::newInstance();
    // Only the coder is set; keys and compression stay as newInstance() left them, which has to
    // match the server's framing above.
    loader->coder = kzq::JsonProtocolCoder::getDefaultInstance();
    // The loader disposes of itself, so this test does not delete it.
    loader->autoDelete = true;
    // Doubles as the "not yet" mark for the pump, which works because the request sends 42.
    int seq = -1;
    bool onGameThread = false;
    loader->addEventListener(kzq::kEventTypeProtocolLoaderComplete, this, [&](kzq::WEvent* event) {
        const auto* complete = static_cast<kzq::ProtocolLoaderCompleteEvent*>(event);
        // A failure here leaves only the lambda; seq then stays -1 and the pump below runs to its
        // time limit.
        ASSERT_NE(complete->protocol, nullptr);
        seq = static_cast<const EchoRequest*>(static_cast<const void*>(complete->protocol))->seq;
        onGameThread = kzq::Thread::isInMainThread();
    });
    const EchoRequest request(42, "plain");
    loader->post(server.url("/proto"), &request, kTimeout);
    ASSERT_TRUE(nettest::pumpUntil([&] { return seq != -1; }));
    EXPECT_EQ(seq, 42);
    EXPECT_TRUE(onGameThread);
    std::string styled;
    kzq::JsonProtocolCoder::getDefaultInstance()->encode(&request, styled);
    EXPECT_EQ(server.received()[0].body, styled);  // the body is the styled text itself
    EXPECT_TRUE(processedReplies().empty());       // a loader reports to its listeners only
}

TEST_F(ProtocolManTest, LoaderReportsFailureAndMayBeDeletedByItsListener) {
    kzq::ProtocolLoader* loader = kzq::ProtocolLoader::newInstance();
    loader->coder = kzq::JsonProtocolCoder::getDefaultInstance();
    loader->recvKey = kzq::settings::kProtocolRecvKey;
    loader->sendKey = kzq::settings::kProtocolSendKey;
    loader->compress = true;
    int events = 0;
    bool nullProtocol = false;
    loader->addEventListener(kzq::kEventTypeProtocolLoaderComplete, this, [&](kzq::WEvent* event) {
        ++events;
        // Read before the delete, after which neither the loader nor anything it owns may be
        // touched.
        nullProtocol = static_cast<kzq::ProtocolLoaderCompleteEvent*>(event)->protocol == nullptr;
        delete loader;  // autoDelete is off: the owner deletes it, inside its event
    });
    const EchoRequest request(5, "x");
    loader->post(server.url("/status/500"), &request, kTimeout);
    ASSERT_TRUE(nettest::pumpUntil([&] { return events == 1; }));
    EXPECT_TRUE(nullProtocol);
    EXPECT_TRUE(errors.empty());  // a loader's failure is not the game manager's
}

}  // namespace
