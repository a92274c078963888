#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ByteText.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/BinaryStream.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/net/BinaryProtocolCoder.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/KeyedProtocolCoder.h"
#include "kzq/net/Processor.h"
#include "kzq/net/ProcessorRegister.h"
#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/net/RegistrationUnit.h"

KZQ_LINK_REGISTRATION_UNIT(StreamTestLinked);

namespace {

using engine::testing::LogCapture;
using kzq::Protocol;
using streamtest::bytes;

constexpr int kReplyType = 904;
constexpr int kJsonOnlyType = 905;
constexpr int kUnregisteredType = 99;

// A reply written in all three layouts.
class Reply : public Protocol {
public:
    Reply() : Protocol(kReplyType) {}
    static Protocol* create() { return new Reply(); }

    void encode(kzq::JsonStream& s) const override {
        Protocol::encode(s);
        s.push("error", error).push("text", text).push("ids", ids);
    }
    void decode(const kzq::JsonStream& s) override {
        Protocol::decode(s);
        s.pop("error", error).pop("text", text).pop("ids", ids);
    }
    void encode(kzq::BinaryStream& s) const override {
        Protocol::encode(s);
        s << error << text;
    }
    void decode(const kzq::BinaryStream& s) override {
        Protocol::decode(s);
        s >> error >> text;
    }
    void encode(kzq::KeyedStream& s) const override {
        Protocol::encode(s);
        s.push("error", error).push("text", text);
    }
    void decode(const kzq::KeyedStream& s) override {
        Protocol::decode(s);
        s.pop("error", error).pop("text", text);
    }

    int error = 0;
    std::string text;
    std::vector<int> ids;
};

// A reply that lives only in JSON, as the game's replies do.
class JsonOnly : public Protocol {
public:
    using Protocol::decode;
    using Protocol::encode;

    JsonOnly() : Protocol(kJsonOnlyType) {}
    static Protocol* create() { return new JsonOnly(); }
    void encode(kzq::JsonStream& s) const override {
        Protocol::encode(s);
        s.push("quit", quit);
    }
    void decode(const kzq::JsonStream& s) override {
        Protocol::decode(s);
        s.pop("quit", quit);
    }
    unsigned char quit = 0;
};

int g_processed = 0;
int g_lastType = 0;

class CountingProcessor : public kzq::Processor {
public:
    void process(const void* protocol) const override {
        ++g_processed;
        g_lastType = static_cast<const Protocol*>(protocol)->type;
    }
};

class ReplyProcessor : public kzq::Processor {
public:
    void process(const void* protocol) const override { g_lastType = static_cast<const Reply*>(protocol)->error; }
};

KZQ_REGISTER_PROTOCOL(Reply, kReplyType);
KZQ_REGISTER_PROTOCOL(JsonOnly, kJsonOnlyType);
KZQ_REGISTER_PROCESSOR(ReplyProcessor, kReplyType);
KZQ_REGISTER_PROCESSOR(CountingProcessor, 906, 907);

std::unique_ptr<Protocol> jsonDecode(const std::string& text) {
    return std::unique_ptr<Protocol>(kzq::JsonProtocolCoder::getDefaultInstance()->decode(text));
}

TEST(ProtocolRegistryTest, FactoriesByTypeId) {
    const std::unique_ptr<Protocol> reply(Protocol::create(kReplyType));
    ASSERT_NE(dynamic_cast<Reply*>(reply.get()), nullptr);
    EXPECT_EQ(reply->type, kReplyType);
    EXPECT_EQ(Protocol::create(kUnregisteredType), nullptr);
    EXPECT_EQ(kzq::ProtocolRegister::getMap().count(kJsonOnlyType), 1u);

    // Registering an id again keeps the later entry.
    const kzq::ProtocolRegister first(909, &Reply::create);
    const kzq::ProtocolRegister second(909, &JsonOnly::create);
    const std::unique_ptr<Protocol> replaced(Protocol::create(909));
    EXPECT_NE(dynamic_cast<JsonOnly*>(replaced.get()), nullptr);
}

TEST(ProtocolRegistryTest, ProcessorsByTypeId) {
    const kzq::Processor* counting = kzq::Processor::getProcessor(906);
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(kzq::Processor::getProcessor(907), counting);  // one processor, two ids
    EXPECT_EQ(kzq::ProcessorRegister::getMap().at(906), counting);
    EXPECT_EQ(kzq::Processor::getProcessor(kUnregisteredType), nullptr);

    g_processed = 0;
    JsonOnly message;
    counting->process(&message);
    EXPECT_EQ(g_processed, 1);
    EXPECT_EQ(g_lastType, kJsonOnlyType);

    Reply reply;
    reply.error = 2;
    kzq::Processor::getProcessor(kReplyType)->process(&reply);
    EXPECT_EQ(g_lastType, 2);

    const CountingProcessor other;
    const kzq::ProcessorRegister replace(906, &other);
    EXPECT_EQ(kzq::Processor::getProcessor(906), &other);
    EXPECT_EQ(kzq::Processor::getProcessor(907), counting);
}

TEST(ProtocolRegistryTest, RegistrationUnitsInAStaticLibrarySurviveLinkingWhenLinked) {
    const std::unique_ptr<Protocol> linked(Protocol::create(9101));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->type, 9101);
    EXPECT_NE(kzq::Processor::getProcessor(9101), nullptr);
    // The unit that nothing links is left out by the linker, registration and all.
    EXPECT_EQ(Protocol::create(9102), nullptr);
}

TEST(JsonProtocolCoderTest, DecodesIntoTheRegisteredClass) {
    const auto message = jsonDecode("// reply\n{\"type\": 904, \"error\": 2, \"text\": \"x\", \"ids\": [1, 2]}");
    const auto* reply = dynamic_cast<const Reply*>(message.get());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->type, kReplyType);
    EXPECT_EQ(reply->error, 2);
    EXPECT_EQ(reply->text, "x");
    EXPECT_EQ(reply->ids, (std::vector<int>{1, 2}));

    const auto quit = jsonDecode("{\"type\": 905, \"quit\": 256}");
    ASSERT_NE(dynamic_cast<const JsonOnly*>(quit.get()), nullptr);
    EXPECT_EQ(static_cast<const JsonOnly*>(quit.get())->quit, 0);
}

TEST(JsonProtocolCoderTest, FailuresAreNullWithTheirLogLines) {
    LogCapture log;
    struct Case {
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {"{\"type\": 99}", false},                    // no factory
        {"{}", false},                                // type 0, no factory
        {"null", false},                              //
        {"not json", false},                          //
        {"", false},                                  //
        {"{\"type\": 904, \"error\": \"2\"}", true},  // refused conversion in the message
        {"{\"type\": 904, \"ids\": [\"a\"]}", true},  //
        {"{\"type\": \"904\"}", true},                // refused conversion of the type
        {"{\"type\": 3000000000}", true},             //
        {"[904]", true},                              // not an object
        {"904", true},                                //
        {"\"text\"", true},                           //
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(jsonDecode(c.text), nullptr) << c.text;
        EXPECT_EQ(log.count("error:JsonProtocolCoder decode exception"), c.logged ? 1u : 0u) << c.text;
        EXPECT_EQ(log.count("error:"), c.logged ? 1u : 0u) << c.text;
    }
}

TEST(JsonProtocolCoderTest, EncodesStyledTextThatDecodesBack) {
    Reply reply;
    reply.error = 1;
    reply.text = "t";
    std::string text;
    kzq::JsonProtocolCoder::getDefaultInstance()->encode(&reply, text);
    EXPECT_NE(text.find("\"type\" : 904"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("\"ids\" : null"), std::string::npos) << text;
    const auto back = jsonDecode(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<const Reply*>(back.get())->text, "t");

    LogCapture log;
    std::string untouched = "keep";
    kzq::JsonProtocolCoder::getDefaultInstance()->encode(nullptr, untouched);
    EXPECT_EQ(untouched, "keep");
    EXPECT_EQ(log.count("error:"), 1u);
}

TEST(BinaryProtocolCoderTest, RoundTripAndFailures) {
    const kzq::BinaryProtocolCoder coder;
    Reply reply;
    reply.error = 3;
    reply.text = "ab";
    std::string data;
    coder.encode(&reply, data);
    EXPECT_EQ(streamtest::hex(data), "88 03 00 00 03 00 00 00 02 00 00 00 61 62");
    const std::unique_ptr<Protocol> back(coder.decode(data));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<const Reply*>(back.get())->error, 3);
    EXPECT_EQ(static_cast<const Reply*>(back.get())->text, "ab");

    LogCapture log;
    EXPECT_EQ(coder.decode(bytes("63 00 00 00")), nullptr);  // no factory for 99: no log line
    EXPECT_EQ(log.count("error:"), 0u);
    for (size_t n = 0; n < data.size(); ++n) {
        log.clear();
        EXPECT_EQ(std::unique_ptr<Protocol>(coder.decode(data.substr(0, n))), nullptr) << n;
        EXPECT_EQ(log.count("error:BinaryProtocolCoder decode exception"), 1u) << n;
    }
}

TEST(KeyedProtocolCoderTest, RoundTripAndFailures) {
    const kzq::KeyedProtocolCoder coder;
    Reply reply;
    reply.error = 4;
    reply.text = "keyed";
    std::string data;
    coder.encode(&reply, data);
    const std::unique_ptr<Protocol> back(coder.decode(data));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<const Reply*>(back.get())->error, 4);
    EXPECT_EQ(static_cast<const Reply*>(back.get())->text, "keyed");

    LogCapture log;
    EXPECT_EQ(coder.decode(bytes("00 00 00 00 00 00 00 00")), nullptr);  // no "type": 0, no factory
    EXPECT_EQ(coder.decode(std::string()), nullptr);
    EXPECT_EQ(log.count("error:"), 0u);

    // "type" 904 with an "error" of one byte: the message's decode throws.
    kzq::KeyedStream shortError;
    shortError.push("type", kReplyType).push("error", static_cast<signed char>(1)).finishPush();
    for (const std::string& damaged : {shortError.data(), bytes("01 00 00 00 FF FF FF FF"), data.substr(0, 20)}) {
        log.clear();
        EXPECT_EQ(std::unique_ptr<Protocol>(coder.decode(damaged)), nullptr);
        EXPECT_EQ(log.count("error:KeyedProtocolCoder decode exception"), 1u);
    }
}

}  // namespace
