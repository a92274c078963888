#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ByteText.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/BinaryStream.h"
#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamCoder.h"
#include "kzq/core/StreamObj.h"

namespace {

using engine::testing::LogCapture;
using kzq::BinaryStreamException;
using kzq::KeyedStream;
using kzq::KeyedStreamCoder;
using streamtest::bytes;
using streamtest::hex;

const char* const kDecodeException = "error:KeyedStreamCoder decode exception";

// The documented 29-byte record: one int "a" holding 1.
const char* const kRecordA =
    "01 00 00 00  01 00 00 00 61  0C 00 00 00  00 00 00 00 04 00 00 00 01 00 00 00  00 00 00 00";

struct IntFields : kzq::KeyedStreamObj {
    std::vector<std::string> keys;
    std::map<std::string, int> values;
    explicit IntFields(std::vector<std::string> k = {"a"}) : keys(std::move(k)) {}
    void encode(KeyedStream& s) const override {
        for (const auto& key : keys) s.push(key, values.count(key) ? values.at(key) : 0);
    }
    void decode(const KeyedStream& s) override {
        for (const auto& key : keys) s.pop(key, values[key]);
    }
};

struct Spins : kzq::KeyedStreamObj {
    int freespin = 0;
    int betLevel = 0;
    int betLineCount = 0;
    void encode(KeyedStream& s) const override {
        s.push("freespin", freespin).push("betLevel", betLevel).push("betLineCount", betLineCount);
    }
    void decode(const KeyedStream& s) override {
        s.pop("freespin", freespin).pop("betLevel", betLevel).pop("betLineCount", betLineCount);
    }
    bool operator==(const Spins& o) const {
        return freespin == o.freespin && betLevel == o.betLevel && betLineCount == o.betLineCount;
    }
};

// A save-like record: every value type, a nested record and int-keyed maps.
struct Save : kzq::StreamObj {
    using kzq::StreamObj::decode;
    using kzq::StreamObj::encode;

    signed char bought = 0;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    int level = 0;
    unsigned int lastNotify = 0;
    int64_t coins = 0;
    long long ll = 0;
    unsigned long long ull = 0;
    float f = 0;
    double d = 0;
    std::string date;
    Spins current;
    std::map<int, Spins> freespins;
    std::map<int, Spins> empty;

    void encode(KeyedStream& k) const override {
        k.push("bought", bought).push("uc", uc).push("s", s).push("us", us).push("level", level);
        k.push("lastNotify", lastNotify).push("coins", coins).push("ll", ll).push("ull", ull).push("f", f);
        k.push("d", d).push("date", date).push("current", current).push("freespins", freespins);
        k.push("empty", empty);
    }
    void decode(const KeyedStream& k) override {
        k.pop("bought", bought).pop("uc", uc).pop("s", s).pop("us", us).pop("level", level);
        k.pop("lastNotify", lastNotify).pop("coins", coins).pop("ll", ll).pop("ull", ull).pop("f", f);
        k.pop("d", d).pop("date", date).pop("current", current).pop("freespins", freespins);
        k.pop("empty", empty);
    }
    auto tied() const {
        return std::tie(bought, uc, s, us, level, lastNotify, coins, ll, ull, f, d, date, current, freespins, empty);
    }
};

Save filledSave() {
    Save save;
    save.bought = 1;
    save.uc = 200;
    save.s = -2;
    save.us = 60000;
    save.level = 17;
    save.lastNotify = 4000000000u;
    save.coins = 20000000000LL;
    save.ll = -5;
    save.ull = 1ULL << 63;
    save.f = 2.5f;
    save.d = 1e-300;
    save.date = "2014-05-06";
    save.current.freespin = 3;
    save.freespins[2].freespin = 4;
    save.freespins[10].betLevel = 3;
    save.freespins[-1].betLineCount = 30;
    return save;
}

std::vector<std::string> childKeys(const KeyedStream& node) {
    std::vector<std::string> keys;
    for (const auto& entry : node.children()) keys.push_back(entry.first);
    return keys;
}

TEST(KeyedStreamTest, TheDocumentedRecordIs29Bytes) {
    IntFields record;
    record.values["a"] = 1;
    std::string data;
    KeyedStreamCoder().encode(record, data);
    EXPECT_EQ(hex(data), hex(bytes(kRecordA)));
    EXPECT_EQ(data.size(), 29u);

    IntFields decoded;
    ASSERT_TRUE(KeyedStreamCoder().decode(bytes(kRecordA), decoded));
    EXPECT_EQ(decoded.values["a"], 1);

    // A reader that also asks for "b" leaves it as it was; one that asks only
    // for "b" leaves "a" unread without error.
    IntFields both({"a", "b"});
    both.values["b"] = 42;
    ASSERT_TRUE(KeyedStreamCoder().decode(bytes(kRecordA), both));
    EXPECT_EQ(both.values["a"], 1);
    EXPECT_EQ(both.values["b"], 42);
    IntFields onlyB({"b"});
    onlyB.values["b"] = 5;
    EXPECT_TRUE(KeyedStreamCoder().decode(bytes(kRecordA), onlyB));
    EXPECT_EQ(onlyB.values["b"], 5);
}

TEST(KeyedStreamTest, SmallLayouts) {
    std::string data = "old";
    KeyedStreamCoder().encode(kzq::StreamObj(), data);
    EXPECT_EQ(hex(data), "00 00 00 00 00 00 00 00");

    KeyedStream node;
    node.push("s", std::string("ab")).push("c", "ab");
    ASSERT_EQ(node.children().size(), 2u);
    EXPECT_EQ(hex(node.children().at("s").data()), "02 00 00 00 61 62");
    EXPECT_EQ(hex(node.children().at("c").data()), "02 00 00 00 61 62");

    // No bool overload: a bool is promoted to int and takes 4 bytes.
    KeyedStream flags;
    flags.push("flag", true).push("byte", static_cast<signed char>(1));
    EXPECT_EQ(hex(flags.children().at("flag").data()), "01 00 00 00");
    EXPECT_EQ(hex(flags.children().at("byte").data()), "01");
}

TEST(KeyedStreamTest, ChildrenAreOrderedByUnsignedBytes) {
    KeyedStream node;
    for (const char* key : {"b", "a", "ab", "\xE9t\xE9", "z", "", "B", "10", "2"}) node.push(key, 0);
    EXPECT_EQ(childKeys(node), (std::vector<std::string>{"", "10", "2", "B", "a", "ab", "b", "z", "\xE9t\xE9"}));

    // The serialised order follows: "a" before "ab" before "b".
    KeyedStream small;
    small.push("b", 1).push("a", 2).push("ab", 3).finishPush();
    const std::string& data = small.data();
    EXPECT_LT(data.find(bytes("01 00 00 00 61 0C")), data.find(bytes("02 00 00 00 61 62")));
    EXPECT_LT(data.find(bytes("02 00 00 00 61 62")), data.find(bytes("01 00 00 00 62 0C")));

    // Map entries are named in decimal, so key 10 comes before key 2.
    KeyedStream root;
    root.push(filledSave());
    const KeyedStream parsed(root.data());
    EXPECT_EQ(childKeys(parsed.children().at("freespins")), (std::vector<std::string>{"-1", "10", "2"}));
}

TEST(KeyedStreamTest, EveryTypeAndMapRoundTrips) {
    const Save original = filledSave();
    std::string data;
    KeyedStreamCoder().encode(original, data);
    Save decoded;
    ASSERT_TRUE(KeyedStreamCoder().decode(data, decoded));
    EXPECT_TRUE(decoded.tied() == original.tied());

    // An empty map still has its node, with no children.
    const KeyedStream parsed(data);
    ASSERT_EQ(parsed.children().count("empty"), 1u);
    EXPECT_TRUE(parsed.children().at("empty").children().empty());
}

TEST(KeyedStreamTest, MissingKeysLeaveFieldsAsTheyWere) {
    Save save = filledSave();
    const Save before = save;
    KeyedStream empty{std::string()};
    empty.pop(save);
    EXPECT_TRUE(save.tied() == before.tied());
    ASSERT_TRUE(KeyedStreamCoder().decode(bytes("00 00 00 00 00 00 00 00"), save));
    EXPECT_TRUE(save.tied() == before.tied());

    // Map entries absent from the bytes stay; present ones are read into.
    Save older;
    older.freespins[2].freespin = 9;
    older.freespins[7].freespin = 1;
    std::string data;
    KeyedStreamCoder().encode(filledSave(), data);
    ASSERT_TRUE(KeyedStreamCoder().decode(data, older));
    EXPECT_EQ(older.freespins.size(), 4u);
    EXPECT_EQ(older.freespins[2].freespin, 4);
    EXPECT_EQ(older.freespins[7].freespin, 1);
}

TEST(KeyedStreamTest, RepeatedPushesAppendAndReadsSeeTheFirst) {
    KeyedStream node;
    node.push("a", 1).push("a", 2);
    EXPECT_EQ(hex(node.children().at("a").data()), "01 00 00 00 02 00 00 00");
    int a = 0;
    node.pop("a", a);
    EXPECT_EQ(a, 1);
    node.pop("a", a);  // every pop starts from the first byte again
    EXPECT_EQ(a, 1);
}

TEST(KeyedStreamTest, AValueShorterThanItsTypeFails) {
    KeyedStream node;
    node.push("a", static_cast<signed char>(1));
    node.finishPush();
    const KeyedStream parsed(node.data());
    int a = 0;
    EXPECT_THROW(parsed.pop("a", a), BinaryStreamException);

    LogCapture log;
    IntFields record;
    EXPECT_FALSE(KeyedStreamCoder().decode(node.data(), record));
    EXPECT_EQ(log.count(kDecodeException), 1u);
}

TEST(KeyedStreamTest, DamagedTreesFailWithoutCrashing) {
    LogCapture log;
    const char* const cases[] = {
        "01",                                         // count cut short
        "01 00 00 00",                                // a child promised, none there
        "01 00 00 00 FF FF FF FF 61",                 // key length FF FF FF FF
        "01 00 00 00 01 00 00 00 61 FF FF FF FF 00",  // child length FF FF FF FF
        "01 00 00 00 01 00 00 00 61 00 00 00 80 00",  // child length 2^31
        "01 00 00 00 01 00 00 00 61 0D 00 00 00 00 00 00 00 04 00 00 00 01 00 00 00 00 00 00 00",  // runs past end
        "01 00 00 00 01 00 00 00 61 04 00 00 00 00 00 00 00 00 00 00 00",  // child's own length outside it
        "FF FF FF FF 00 00 00 00",                                         // huge count, few bytes
        "00 00 00 00 05 00 00 00 61",                                      // own bytes cut short
    };
    for (const char* c : cases) {
        EXPECT_THROW(KeyedStream{bytes(c)}, BinaryStreamException) << c;
        log.clear();
        IntFields record;
        record.values["a"] = 7;
        EXPECT_FALSE(KeyedStreamCoder().decode(bytes(c), record)) << c;
        EXPECT_EQ(record.values["a"], 7) << c;
        EXPECT_EQ(log.count(kDecodeException), 1u) << c;
    }

    // Every truncation of a real save fails cleanly.
    std::string data;
    KeyedStreamCoder().encode(filledSave(), data);
    for (size_t n = 1; n < data.size(); ++n) {
        Save save;
        EXPECT_FALSE(KeyedStreamCoder().decode(data.substr(0, n), save)) << n;
    }
}

TEST(KeyedStreamTest, NestingBeyondTheLimitIsRefused) {
    // Each level: one child named "k" whose node is the next level, built
    // outside in so that very deep trees stay cheap to make.
    auto nested = [](int depth) {
        const size_t innermost = 8;             // no children, no own bytes
        const size_t perLevel = 4 + 5 + 4 + 4;  // count, key "k", child length, own length
        auto u32 = [](size_t v) {
            kzq::BinaryStream s;
            s << static_cast<uint32_t>(v);
            return s.data();
        };
        std::string out;
        out.reserve(innermost + perLevel * static_cast<size_t>(depth));
        for (int level = depth; level > 0; --level) {
            const size_t child = innermost + perLevel * static_cast<size_t>(level - 1);
            out += u32(1) + u32(1) + "k" + u32(child);
        }
        out += std::string(innermost, '\0');
        for (int level = 0; level < depth; ++level) out += u32(0);
        return out;
    };
    EXPECT_NO_THROW(KeyedStream{nested(KeyedStream::kMaxParseDepth)});
    EXPECT_THROW(KeyedStream{nested(KeyedStream::kMaxParseDepth + 1)}, BinaryStreamException);
    EXPECT_THROW(KeyedStream{nested(100000)}, BinaryStreamException);
}

TEST(KeyedStreamTest, RepeatedKeysKeepTheFirstAndTrailingBytesAreIgnored) {
    kzq::BinaryStream twice;
    twice << 2u << std::string("a") << bytes("00 00 00 00 04 00 00 00 01 00 00 00") << std::string("a")
          << bytes("00 00 00 00 04 00 00 00 02 00 00 00") << std::string();
    IntFields record;
    ASSERT_TRUE(KeyedStreamCoder().decode(twice.data(), record));
    EXPECT_EQ(record.values["a"], 1);

    IntFields trailing;
    ASSERT_TRUE(KeyedStreamCoder().decode(bytes(kRecordA) + "junk", trailing));
    EXPECT_EQ(trailing.values["a"], 1);
}

TEST(KeyedStreamTest, AsARecordAndSwap) {
    KeyedStream node(bytes(kRecordA));
    kzq::BinaryStream out;
    out << node;  // the own bytes as a string
    EXPECT_EQ(hex(out.data()), "00 00 00 00");

    KeyedStream written;
    written.push(IntFields());
    kzq::BinaryStream carrier;
    carrier << written;
    KeyedStream read;
    carrier >> read;
    EXPECT_EQ(read.data(), written.data());

    KeyedStream other;
    other.push("x", 1);
    node.swap(other);
    EXPECT_EQ(childKeys(node), std::vector<std::string>{"x"});
    EXPECT_EQ(childKeys(other), std::vector<std::string>{"a"});
}

}  // namespace
