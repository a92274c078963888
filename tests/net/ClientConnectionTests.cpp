// The TCP client against a loopback peer that speaks the framing: connect,
// messages both ways with and without compression and keys, packet
// boundaries, the peer closing, refused and timed-out connects, closing
// while sending, and the shared pointer the socket lives by.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "TcpPeer.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/SharedPtr.h"
#include "kzq/net/ClientConnection.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "support/refserver/WireCodec.h"

namespace {

using nettest::TcpPeer;
using testsupport::WireCodec;
// Runs kzq::ClientConnection against a TcpPeer on the loopback address and checks both the bytes
// the peer sees and the callbacks the client receives. The callbacks come on another thread, so
// RecordingConnection writes them down under a mutex as short texts, and a test waits for a text
// before it goes on. The usual order is connect, accept, wait for "connected 1", exchange packets,
// close. kLimit bounds the client's waits, so a callback that does not come fails the test instead
// of hanging it. The last test covers kzq::SharedPtr by itself.
constexpr auto kLimit = std::chrono::seconds(10);

// A connection that writes down every callback: "connected 1", "closed 2",
// "protocol error", "packet <payload>" (raw mode) or "reply <seq> <text>".
class RecordingConnection : public kzq::ClientConnection {
public:
    // The keys and the compress flag are members of the base class and are set here, before
    // connect starts any traffic. With rawPackets the payload is recorded as it arrived and is not
    // parsed as a message.
    RecordingConnection(const std::string& sendKey, const std::string& recvKey, bool compress, bool rawPackets = false)
        : rawPackets_(rawPackets) {
        this->sendKey = sendKey;
        this->recvKey = recvKey;
        this->compress = compress;
        coder = kzq::JsonProtocolCoder::getDefaultInstance();
    }
    // Closes while the overrides and the members they write to still exist. Once this body ends,
    // mutex_ and events_ are destroyed, and a callback coming after that would use dead objects.
    ~RecordingConnection() override { close(true, kzq::ClientSocket::kGracefulClose); }

    // Returns a copy, so the caller can compare it while callbacks go on adding entries.
    std::vector<std::string> events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    // Waits until an event equal to entry has been written down.
    bool waitFor(const std::string& entry) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested before waiting, so an entry that came earlier is found at once.
        // Entries are not removed, so a second wait for the same text returns immediately; use
        // events() to count repeats.
        return cond_.wait_for(lock, kLimit,
                              [&] { return std::find(events_.begin(), events_.end(), entry) != events_.end(); });
    }
    bool waitForCount(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cond_.wait_for(lock, kLimit, [&] { return events_.size() >= count; });
    }

    // Sent from inside onConnected(true), when set.
    std::string greeting;

protected:
    void onConnected(bool connected) override {
        note(std::string("connected ") + (connected ? "1" : "0"));
        // Sending from within the callback shows that a connection is usable as soon as it is
        // reported. The greeting is read without the lock, so set it before connect.
        if (connected && !greeting.empty()) send(greeting);
    }
    void onClosed(int reason) override { note("closed " + std::to_string(reason)); }
    void onProtocolError() override { note("protocol error"); }
    void onNewPacket(const std::string& packet) override {
        if (rawPackets_) {
            note("packet " + packet);
        } else {
            // The base class decodes the payload and goes on to onNewProtocol, or reports a
            // protocol error if it cannot.
            kzq::ClientConnection::onNewPacket(packet);
        }
    }
    // The message belongs to this callback, which deletes it once its text has been copied. A
    // message of another type gives a null cast and is noted as "other".
    void onNewProtocol(kzq::Protocol* protocol) override {
        auto* reply = dynamic_cast<nettest::EchoReply*>(protocol);
        note(reply ? "reply " + std::to_string(reply->seq) + " " + reply->text : "other");
        delete protocol;
    }

private:
    void note(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(entry);
        cond_.notify_all();
    }

    bool rawPackets_;
    std::mutex mutex_;
    std::condition_variable cond_;
    std::vector<std::string> events_;
};

std::string replyText(int seq, const std::string& text) {
    Json::Value reply;
    reply["type"] = nettest::kEchoReplyType;
    reply["seq"] = seq;
    reply["text"] = text;
    return Json::FastWriter().write(reply);
}

TEST(ClientConnectionTest, MessagesTravelBothWaysUnderEveryFraming) {
    struct Case {
        const char* name;
        std::string sendKey;
        std::string recvKey;
        bool compress;
    };
    // The two keys differ where they are used, so a mix-up of directions would make decoding fail.
    const std::vector<Case> cases = {
        {"plain", "", "", false},
        {"compressed", "", "", true},
        {"enciphered", "to-server", "to-client", false},
        {"compressed and enciphered", "to-server", "to-client", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TcpPeer peer;
        RecordingConnection client(c.sendKey, c.recvKey, c.compress);
        client.greeting = "hello from onConnected";
        // A true result only means that the attempt has started; "connected 1" tells that it
        // succeeded.
        ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(client.waitFor("connected 1"));

        std::string payload, text;
        ASSERT_TRUE(peer.readPacket(payload));
        // The peer reads with the client's send key and further down writes with its receive key.
        ASSERT_TRUE(WireCodec::decode(payload, c.sendKey, c.compress, text));
        EXPECT_EQ(text, "hello from onConnected");

        nettest::EchoRequest request(7, "to the server");
        // The request lives on the stack, so send must not take ownership of it.
        ASSERT_TRUE(client.send(&request));
        ASSERT_TRUE(peer.readPacket(payload));
        ASSERT_TRUE(WireCodec::decode(payload, c.sendKey, c.compress, text));
        Json::Value decoded;
        ASSERT_TRUE(Json::Reader().parse(text, decoded)) << text;
        EXPECT_EQ(decoded["type"].asInt(), nettest::kEchoRequestType);
        EXPECT_EQ(decoded["seq"].asInt(), 7);
        EXPECT_EQ(decoded["text"].asString(), "to the server");

        ASSERT_TRUE(peer.sendPacket(WireCodec::encode(replyText(8, "to the client"), c.recvKey, c.compress)));
        EXPECT_TRUE(client.waitFor("reply 8 to the client"));

        client.close(false, kzq::ClientSocket::kGracefulClose);
        EXPECT_TRUE(peer.clientClosed());
        EXPECT_FALSE(client.isOpen());
    }
}

TEST(ClientConnectionTest, PacketsAreCutAtTheirLengthsWhateverTheReads) {
    TcpPeer peer;
    // Raw mode lets the payloads be any text, so only the cutting into packets is tested.
    RecordingConnection client("", "", false, /*rawPackets=*/true);
    ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(client.waitFor("connected 1"));

    // Two packets in one write, in order.
    ASSERT_TRUE(peer.sendRaw(TcpPeer::frame("first") + TcpPeer::frame("second")));
    ASSERT_TRUE(client.waitFor("packet second"));
    // A length prefix and a payload split across writes are put together.
    const std::string split = TcpPeer::frame("split apart");
    // With two bytes the reader does not yet know the length; with seven it knows the length but
    // lacks part of the payload. Both times it must keep what it has until the rest arrives.
    for (size_t cut : {size_t{2}, size_t{7}}) {
        ASSERT_TRUE(peer.sendRaw(split.substr(0, cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets the client read the part alone
        ASSERT_TRUE(peer.sendRaw(split.substr(cut)));
        ASSERT_TRUE(client.waitFor("packet split apart"));
    }
    // The largest packet goes both ways.
    const std::string largest(kzq::ClientSocket::kMaxPacketBytes, 'L');
    ASSERT_TRUE(peer.sendPacket(largest));
    ASSERT_TRUE(client.waitFor("packet " + largest));
    ASSERT_TRUE(client.send(largest));
    std::string payload;
    ASSERT_TRUE(peer.readPacket(payload));
    EXPECT_EQ(payload, largest);
    const std::vector<std::string> expected = {"connected 1",        "packet first",       "packet second",
                                               "packet split apart", "packet split apart", "packet " + largest};
    // Comparing the whole list shows that the split packet arrived twice and that nothing was
    // repeated or out of order.
    EXPECT_EQ(client.events(), expected);

    // One byte more is refused on the way out and ends the connection on the way in.
    engine::testing::LogCapture log;
    // The refusal is local: nothing is closed, and the client goes on reading, as the next packet
    // shows.
    EXPECT_FALSE(client.send(largest + "+"));
    EXPECT_TRUE(log.contains("error:ClientConnection::send, protocol length invalid, length=65537"));
    ASSERT_TRUE(peer.sendRaw(TcpPeer::frame(largest + "+")));
    EXPECT_TRUE(client.waitFor("closed 3"));
    EXPECT_TRUE(log.contains("error:ClientSocket::doRead, protocol length invalid, length=65537"));
    EXPECT_EQ(client.events().size(), expected.size() + 1) << "no packet of the bad read is delivered";
}

TEST(ClientConnectionTest, APeerThatClosesOrSendsNoMessageEndsTheConnection) {
    {
        TcpPeer peer;
        RecordingConnection client("", "", false);
        ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(client.waitFor("connected 1"));
        // Reason 1 is reported when the peer closes the connection, reason 2 after a message that
        // cannot be decoded, and reason 3 when connecting or reading fails.
        peer.closeClient();
        EXPECT_TRUE(client.waitFor("closed 1"));
        engine::testing::LogCapture log;
        EXPECT_FALSE(client.send("late"));
        EXPECT_TRUE(log.contains("error:ClientSocket::send: socket is in closed state"));
    }
    {
        TcpPeer peer;
        RecordingConnection client("", "", false);
        ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(client.waitFor("connected 1"));
        // Capturing starts before the packet is sent, because the error is logged on another
        // thread and could otherwise come too early.
        engine::testing::LogCapture log;
        ASSERT_TRUE(peer.sendPacket("not a message"));
        EXPECT_TRUE(client.waitFor("closed 2"));
        // The protocol error is reported before the close, and no message is delivered.
        EXPECT_EQ(client.events(), (std::vector<std::string>{"connected 1", "protocol error", "closed 2"}));
        EXPECT_TRUE(log.contains("error:ClientConnection::onNewPacket, received invalid protocol"));
        EXPECT_FALSE(client.isOpen());
        // Here the connection itself refuses to send, while after a close by the peer the refusal
        // comes from the socket below it, hence the two different log lines.
        EXPECT_FALSE(client.send("after"));
        EXPECT_TRUE(log.contains("error:ClientConnection::send, connection is in closed state"));
    }
}

TEST(ClientConnectionTest, RefusedAndUnansweredConnectsReportFailureThenClose) {
    {
        nettest::RefusingPort refusing;
        RecordingConnection client("", "", false);
        // connect still returns true for a refused port, so a caller must wait for the callback to
        // learn the outcome.
        ASSERT_TRUE(client.connect("127.0.0.1", refusing.port(), 5));
        ASSERT_TRUE(client.waitFor("closed 3"));
        EXPECT_EQ(client.events(), (std::vector<std::string>{"connected 0", "closed 3"}));
    }
    {
        TcpPeer unanswering(/*fullAcceptQueue=*/true);
        RecordingConnection client("", "", false);
        const auto start = std::chrono::steady_clock::now();
        // With its accept queue full the peer does not answer, and the one-second timeout has to
        // end the attempt.
        ASSERT_TRUE(client.connect("127.0.0.1", unanswering.port(), 1));
        ASSERT_TRUE(client.waitFor("closed 3"));
        // The lower bound shows that the client really waited; the 100 milliseconds of slack allow
        // for timer differences.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
        EXPECT_EQ(client.events(), (std::vector<std::string>{"connected 0", "closed 3"}));
    }
}

TEST(ClientConnectionTest, AHostMustBeADottedIPv4Address) {
    // A name, an IPv6 address, three parts instead of four, a part above 255 and an empty text.
    // Names are not looked up.
    for (const char* host : {"localhost", "::1", "127.0.0", "256.0.0.1", ""}) {
        SCOPED_TRACE(host);
        engine::testing::LogCapture log;
        RecordingConnection client("", "", false);
        // A bad address fails in the call itself and no callback follows, unlike a refused
        // connect.
        EXPECT_FALSE(client.connect(host, 80, 1));
        EXPECT_TRUE(log.contains(std::string("error:ClientSocket::inet_pton failed: ") + host + ":80"));
        EXPECT_FALSE(client.isOpen());
        EXPECT_TRUE(client.events().empty());
    }
}

TEST(ClientConnectionTest, AGracefulCloseSendsWhatIsQueuedAndAnyOtherStopsAtOnce) {
    // Leaves room for the number put in front of it: 60000 bytes and up to three digits stay below
    // the packet limit of 65536.
    const std::string chunk(60000, 'c');
    {
        TcpPeer peer;
        RecordingConnection client("", "", false);
        ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(client.waitFor("connected 1"));
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(client.send(std::to_string(i) + chunk));
        // The close comes right after about 1.2 million bytes were queued, so packets may still be
        // waiting. The numbers in front show that all 20 arrive and in order.
        client.close(false, kzq::ClientSocket::kGracefulClose);
        for (int i = 0; i < 20; ++i) {
            std::string payload;
            ASSERT_TRUE(peer.readPacket(payload)) << i;
            EXPECT_EQ(payload, std::to_string(i) + chunk);
        }
        EXPECT_TRUE(peer.clientClosed());
    }
    {
        TcpPeer peer;
        RecordingConnection client("", "", false);
        auto* watched = &client;
        ASSERT_TRUE(client.connect("127.0.0.1", peer.port(), 5));
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(client.waitFor("connected 1"));
        peer.shrinkReceiveBuffer();
        // Far more than the socket buffers hold while the peer reads nothing,
        // so the writer is in the middle of sending when the close comes.
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(client.send(chunk));
        // The close comes from another thread while the connection is busy, and any reason other
        // than the graceful one drops what is queued. The 5 given here must come back through
        // onClosed.
        std::thread closer([watched] { watched->close(false, 5); });
        // Joining only waits for the call to return; the close itself is awaited on the next line.
        closer.join();
        EXPECT_TRUE(client.waitFor("closed 5"));
        EXPECT_FALSE(client.isOpen());
    }
}

TEST(SharedPtrTest, TheLastOfManyCopiesOnManyThreadsDeletesTheObjectOnce) {
    struct Counted {
        explicit Counted(std::atomic<int>& deletions) : deletions(deletions) {}
        ~Counted() { ++deletions; }
        std::atomic<int>& deletions;
    };
    // Declared outside the block, because the destructor of Counted still writes to it when the
    // block ends.
    std::atomic<int> deletions{0};
    {
        kzq::SharedPtr<Counted> original(new Counted(deletions));
        const kzq::SharedPtr<Counted>& same = original;
        // An assignment that released the old object before taking the new one would reach a count
        // of 0 here and delete the object still in use.
        original = same;  // assigning a pointer to itself changes nothing
        EXPECT_EQ(original.useCount(), 1);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // Each thread owns a copy made before it starts, so the object lives as long as any
            // thread needs it.
            threads.emplace_back([copy = original] {
                for (int i = 0; i < 1000; ++i) {
                    kzq::SharedPtr<Counted> local = copy;
                    kzq::SharedPtr<Counted> other;
                    other = local;
                    // Drops one of the two extra references; the other goes at the end of the
                    // round, so the count rises and falls on eight threads at once.
                    local.reset();
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        // After the joins the threads' copies are gone. A lost update to the count would leave a
        // number other than 1 or would already have deleted the object.
        EXPECT_EQ(original.useCount(), 1);
        EXPECT_EQ(deletions.load(), 0);
    }
    // 0 here would mean a leak and 2 a double deletion.
    EXPECT_EQ(deletions.load(), 1);
    kzq::SharedPtr<Counted> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.useCount(), 0);
}

}  // namespace
