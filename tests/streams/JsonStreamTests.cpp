/*
 * Pins down how JsonStream writes and reads record fields and how JsonStreamCoder reports failure.
 * One<T> isolates a single field type under the key "v", while Everything combines the field types
 * and containers in one record for round trips and failure cases. The tests separate three
 * outcomes: a missing value reads as a default or leaves a container as it was, a value that
 * cannot be converted makes decode return false with a log line, and text that does not parse
 * returns false without one. Tests that expect failures hold a LogCapture, which most of them use
 * to count those lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/StreamObj.h"

namespace {

using engine::testing::LogCapture;
using kzq::JsonStream;
using kzq::JsonStreamCoder;

// Counting this line tells a failed conversion, which logs it, from text that does not parse,
// which does not.
const char* const kDecodeException = "error:JsonStreamCoder decode exception";

const JsonStreamCoder& coder() { return *JsonStreamCoder::getDefaultInstance(); }

// A text that does not parse marks the test as failed, and the caller still gets a value to go on
// with.
Json::Value parsed(const std::string& text) {
    Json::Value root;
    EXPECT_TRUE(JsonStreamCoder::parse(text, root)) << text;
    return root;
}

// A record with one field of type T under the key "v".
template <class T>
struct One : kzq::JsonStreamObj {
    T v{};
    void encode(JsonStream& s) const override { s.push("v", v); }
    void decode(const JsonStream& s) override { s.pop("v", v); }
};

// Decodes text into a One<T> that starts out holding `start`.
template <class T>
std::pair<bool, T> decodeOne(const std::string& text, T start = T{}) {
    // The value comes back even when decoding failed. The start value shows whether a read
    // replaces what was there, as scalars do, or adds to it, as containers do.
    One<T> record;
    record.v = start;
    const bool ok = coder().decode(text, record);
    return {ok, record.v};
}

template <class T>
Json::Value encodeOne(const T& v) {
    // Goes through text and back, so callers see what a reader of the JSON gets, not the tree the
    // stream built.
    One<T> record;
    record.v = v;
    std::string text;
    coder().encode(record, text);
    return parsed(text);
}

struct Inner : kzq::JsonStreamObj {
    int id = 0;
    std::string name;
    void encode(JsonStream& s) const override { s.push("id", id).push("name", name); }
    void decode(const JsonStream& s) override { s.pop("id", id).pop("name", name); }
    // Needed by Everything::tied(), whose comparison reaches into inner and inners.
    bool operator==(const Inner& o) const { return id == o.id && name == o.name; }
};

// Every field type and container shape the records of the game use.
struct Everything : kzq::StreamObj {
    using kzq::StreamObj::decode;
    using kzq::StreamObj::encode;

    int i = 0;
    unsigned int u = 0;
    long long ll = 0;
    int64_t coins = 0;
    unsigned char quit = 0;
    signed char valid = 0;
    bool flag = false;
    float ratio = 0;
    std::string text;
    Inner inner;
    std::vector<int> ints;
    std::vector<unsigned int> weights;
    std::vector<long long> exps;
    std::vector<std::string> protocols;
    std::vector<std::pair<int, int>> payouts;
    std::vector<std::pair<long long, long long>> groups;
    std::vector<std::vector<unsigned int>> rows;
    std::vector<Inner> inners;
    std::set<int> ids;
    std::set<std::string> names;
    std::map<int, int> unlock;
    std::map<int, unsigned int> probs;
    std::map<int, std::string> labels;
    std::map<int, std::map<int, std::map<int, int>>> payTables;
    std::vector<std::map<int, std::map<int, unsigned int>>> symbolProbs;

    void encode(JsonStream& s) const override {
        s.push("i", i).push("u", u).push("ll", ll).push("coins", coins).push("quit", quit).push("valid", valid);
        s.push("flag", flag).push("ratio", ratio).push("text", text).push("inner", inner).push("ints", ints);
        s.push("weights", weights).push("exps", exps).push("protocols", protocols).push("payouts", payouts);
        s.push("groups", groups).push("rows", rows).push("inners", inners).push("ids", ids).push("names", names);
        s.push("unlock", unlock).push("probs", probs).push("labels", labels).push("payTables", payTables);
        s.push("symbolProbs", symbolProbs);
    }
    // Members are found by name, so this order need not match the text, but it decides what
    // survives a failure: the test of failed decodes relies on i and u being read before ll, and
    // coins after it.
    void decode(const JsonStream& s) override {
        s.pop("i", i).pop("u", u).pop("ll", ll).pop("coins", coins).pop("quit", quit).pop("valid", valid);
        s.pop("flag", flag).pop("ratio", ratio).pop("text", text).pop("inner", inner).pop("ints", ints);
        s.pop("weights", weights).pop("exps", exps).pop("protocols", protocols).pop("payouts", payouts);
        s.pop("groups", groups).pop("rows", rows).pop("inners", inners).pop("ids", ids).pop("names", names);
        s.pop("unlock", unlock).pop("probs", probs).pop("labels", labels).pop("payTables", payTables);
        s.pop("symbolProbs", symbolProbs);
    }
    // The round trip compares only what is listed here, so a new field has to be added to this
    // list as well as to encode and decode.
    auto tied() const {
        return std::tie(i, u, ll, coins, quit, valid, flag, ratio, text, inner, ints, weights, exps, protocols, payouts,
                        groups, rows, inners, ids, names, unlock, probs, labels, payTables, symbolProbs);
    }
};

Everything filledEverything() {
    Everything e;
    e.i = -7;
    // The largest value that survives a round trip: unsigned int is written in full but read
    // through the signed 32-bit conversion, so 2147483648 would fail to decode. The weights below
    // stay under that limit too.
    e.u = 2147483647u;
    e.ll = -(1LL << 40);
    // Does not fit 32 bits, so a conversion that narrowed it would show up in the round trip.
    e.coins = 20000000000LL;
    e.quit = 200;
    e.valid = -5;
    e.flag = true;
    // Exactly representable in binary, so the trip through decimal text can be compared with ==.
    e.ratio = 0.25f;
    e.text = "line\n\"quoted\" \xC3\xA9";
    e.inner = {};
    e.inner.id = 3;
    e.inner.name = "inner";
    e.ints = {1, -2, 3};
    e.weights = {0, 10, 2000000000u};
    e.exps = {137500, 1LL << 50};
    // The first entry is itself JSON text. It has to come back as a string with its quotes intact,
    // not as a nested object.
    e.protocols = {"{\"type\":1}", ""};
    e.payouts = {{1, 2}, {3, 4}};
    e.groups = {{0, 100000}, {100000, 9000000000000LL}};
    // The empty middle row is written as null and has to read back as an empty row, without
    // shifting the one after it.
    e.rows = {{1, 2}, {}, {3}};
    Inner a;
    a.id = 1;
    a.name = "a";
    Inner b;
    b.id = 2;
    e.inners = {a, b};
    e.ids = {5, 1, 3};
    e.names = {"b", "a"};
    // A negative key and a two-digit key check that member names turn back into the same integers.
    e.unlock = {{3, 30}, {12, 120}, {-4, 1}};
    e.probs = {{1000, 7u}};
    e.labels = {{1, "one"}};
    e.payTables = {{101, {{1000, {{3, 5}, {4, 20}}}}}};
    e.symbolProbs = {{{101, {{1000, 40u}}}}, {}};
    return e;
}

TEST(JsonStreamTest, EveryFieldTypeRoundTripsThroughText) {
    const Everything original = filledEverything();
    std::string text;
    coder().encode(original, text);
    Everything decoded;
    ASSERT_TRUE(coder().decode(text, decoded)) << text;
    EXPECT_TRUE(decoded.tied() == original.tied()) << text;
}

TEST(JsonStreamTest, ScalarsAreWrittenAsTheirJsonKinds) {
    Json::Value root;
    // Looks at the tree directly, because a reader chooses number kinds by value and may hand a
    // small unsigned number back as a signed one.
    JsonStream(root).push(filledEverything());
    EXPECT_TRUE(root["i"].isInt());
    EXPECT_EQ(root["i"].asInt(), -7);
    EXPECT_EQ(root["u"].type(), Json::uintValue);
    EXPECT_EQ(root["coins"].asInt64(), 20000000000LL);
    // The character types are written as numbers, not as one-letter strings.
    EXPECT_EQ(root["quit"].asInt(), 200);
    EXPECT_EQ(root["valid"].asInt(), -5);
    EXPECT_TRUE(root["flag"].isBool());
    EXPECT_EQ(root["ratio"].type(), Json::realValue);
    EXPECT_TRUE(root["inner"].isObject());
    EXPECT_EQ(root["inner"]["name"].asString(), "inner");
    // An unsigned value above the signed range is written as that number...
    EXPECT_EQ(encodeOne(3000000000u)["v"].asUInt(), 3000000000u);
    // ... a float widened to double.
    EXPECT_DOUBLE_EQ(encodeOne(0.1f)["v"].asDouble(), static_cast<double>(0.1f));
}

TEST(JsonStreamTest, ScalarReadsUseTheLibraryConversions) {
    LogCapture log;
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case intCases[] = {
        {"{}", true, 0},              // missing: zero, not the previous value
        {"{\"v\": null}", true, 0},   //
        {"{\"v\": 12}", true, 12},    //
        {"{\"v\": 3.9}", true, 3},    // reals truncate toward zero
        {"{\"v\": -3.9}", true, -3},  //
        {"{\"v\": true}", true, 1},   //
        {"{\"v\": 2147483647}", true, 2147483647},
        {"{\"v\": \"12\"}", false, 0},      // a string where a number is expected
        {"{\"v\": 2147483648}", false, 0},  // out of range
        {"{\"v\": [1]}", false, 0},         // an array where a scalar is expected
        {"{\"v\": {}}", false, 0},          //
    };
    for (const Case& c : intCases) {
        log.clear();
        // Starting from 77 shows that a missing or null member overwrites the field with 0 and
        // does not leave it alone.
        const auto [ok, value] = decodeOne<int>(c.text, 77);
        EXPECT_EQ(ok, c.ok) << c.text;
        // What the field holds after a failed conversion is left open, so it is compared only on
        // success.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        EXPECT_EQ(log.count(kDecodeException), c.ok ? 0u : 1u) << c.text;
    }

    // unsigned int reads through the signed 32-bit conversion.
    EXPECT_FALSE(decodeOne<unsigned int>("{\"v\": 3000000000}").first);
    // The signed read gives -1, which wraps to 4294967295 (2^32 - 1) when stored as unsigned.
    EXPECT_EQ(decodeOne<unsigned int>("{\"v\": -1}").second, 4294967295u);
    EXPECT_EQ(decodeOne<unsigned int>("{\"v\": 2147483647}").second, 2147483647u);
    // The character types keep the low 8 bits of the signed 32-bit value.
    EXPECT_EQ(decodeOne<unsigned char>("{\"v\": 256}").second, 0);
    // 300 is 256 + 44, so the low byte is 44.
    EXPECT_EQ(decodeOne<unsigned char>("{\"v\": 300}").second, 44);
    EXPECT_EQ(decodeOne<signed char>("{\"v\": 256}").second, 0);
    // The low byte FF, taken as signed, is -1.
    EXPECT_EQ(decodeOne<signed char>("{\"v\": 255}").second, -1);
    EXPECT_FALSE(decodeOne<unsigned char>("{\"v\": \"1\"}").first);
    // 64-bit, bool, float and string.
    EXPECT_EQ(decodeOne<long long>("{\"v\": -9000000000}").second, -9000000000LL);
    EXPECT_EQ(decodeOne<int64_t>("{\"v\": 9000000000}").second, 9000000000LL);
    EXPECT_FALSE(decodeOne<long long>("{\"v\": \"1\"}").first);
    EXPECT_EQ(decodeOne<bool>("{\"v\": 2}").second, true);
    EXPECT_EQ(decodeOne<bool>("{\"v\": 0}", true).second, false);
    // A missing bool reads as false, even over a field that was true.
    EXPECT_EQ(decodeOne<bool>("{}", true).second, false);
    EXPECT_FALSE(decodeOne<bool>("{\"v\": \"yes\"}").first);
    EXPECT_FLOAT_EQ(decodeOne<float>("{\"v\": 3}").second, 3.0f);
    EXPECT_FALSE(decodeOne<float>("{\"v\": \"3\"}").first);
    EXPECT_EQ(decodeOne<std::string>("{\"v\": \"ab\"}", std::string("old")).second, "ab");  // replaced, not appended
    EXPECT_EQ(decodeOne<std::string>("{}", std::string("old")).second, "");
    // A number is accepted where a string is expected and becomes its text; the opposite
    // direction, a string for a number, fails.
    EXPECT_EQ(decodeOne<std::string>("{\"v\": 12}").second, "12");
    EXPECT_FALSE(decodeOne<std::string>("{\"v\": [\"a\"]}").first);
}

TEST(JsonStreamTest, WrongKindWhereARecordIsExpectedFailsWithoutThrowing) {
    LogCapture log;
    const char* const cases[] = {
        "[1, 2]",              // top level array
        "5",                   // top level number
        "\"text\"",            // top level string
        "true",                //
        "{\"inner\": 5}",      // nested record as a number
        "{\"inner\": [1]}",    // nested record as an array
        "{\"inners\": [5]}",   // record element as a number
        "{\"inners\": [[]]}",  // record element as an array
    };
    for (const char* text : cases) {
        log.clear();
        Everything record;
        // The coder has to catch the exception itself: one that escaped would make this
        // expectation fail.
        EXPECT_FALSE(coder().decode(text, record)) << text;
        EXPECT_EQ(log.count(kDecodeException), 1u) << text;
    }
    // JSON null is no record, but reads as one whose members are all missing.
    Everything record;
    // Set beforehand so that the 0 below proves the field was overwritten, not skipped.
    record.i = 9;
    EXPECT_TRUE(coder().decode("null", record));
    EXPECT_EQ(record.i, 0);
}

TEST(JsonStreamTest, AFailedDecodeKeepsTheFieldsReadBeforeIt) {
    LogCapture log;
    Everything record;
    // The string under "ll" stops the decode, so coins keeps its initial 0 although the text has a
    // 6 for it.
    EXPECT_FALSE(coder().decode("{\"i\": 4, \"u\": 5, \"ll\": \"x\", \"coins\": 6}", record));
    EXPECT_EQ(record.i, 4);
    EXPECT_EQ(record.u, 5u);
    EXPECT_EQ(record.coins, 0);
}

TEST(JsonStreamTest, TextThatDoesNotParseIsFalseWithoutALogLine) {
    LogCapture log;
    for (const char* text : {"", "not json", "{\"i\": }", "{\"i\": 1", "[1, 2"}) {
        Everything record;
        EXPECT_FALSE(coder().decode(text, record)) << text;
    }
    // Counts error lines of any wording, since parsing fails before a record is read and nothing
    // is converted.
    EXPECT_EQ(log.count("error:"), 0u);
}

TEST(JsonStreamTest, CommentsAndNestingBeyondTheReaderLimit) {
    Everything record;
    // Both comment styles have to be accepted, ahead of the object and inside it.
    EXPECT_TRUE(coder().decode("// server reply\n{\"i\": 3 /* inline */}\n", record));
    EXPECT_EQ(record.i, 3);

    LogCapture log;
    // 100000 nested arrays go far past the depth the reader allows. It has to give up and report
    // false, not recurse until the stack runs out.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(coder().decode(deep, record));
}

TEST(JsonStreamTest, EmptyContainersAreWrittenAsNullAndReadBackEmpty) {
    std::string text;
    coder().encode(Everything(), text);
    const Json::Value root = parsed(text);
    for (const char* key : {"ints", "inners", "ids", "unlock", "payTables", "symbolProbs"}) {
        // The key is present with a null value, which tells an empty container from one that was
        // not written at all.
        EXPECT_TRUE(root.isMember(key)) << key;
        EXPECT_TRUE(root[key].isNull()) << key;
    }
    Everything decoded;
    ASSERT_TRUE(coder().decode(text, decoded));
    EXPECT_TRUE(decoded.ints.empty());
    EXPECT_TRUE(decoded.unlock.empty());

    // An empty nested container leaves its element null.
    EXPECT_TRUE(encodeOne(std::vector<std::vector<int>>{{1}, {}, {2}})["v"][1].isNull());
}

TEST(JsonStreamTest, VectorsAndSetsAppendAndIgnoreWhatIsNotAnArray) {
    // The 9 was there before decoding; the elements read are added after it.
    EXPECT_EQ(decodeOne<std::vector<int>>("{\"v\": [1, 2]}", {9}).second, (std::vector<int>{9, 1, 2}));
    // Unlike a scalar of the wrong kind, a container that finds something other than an array
    // still counts as a success and leaves its contents alone.
    for (const char* text : {"{\"v\": 5}", "{\"v\": {\"0\": 1}}", "{\"v\": \"12\"}", "{}"}) {
        const auto [ok, v] = decodeOne<std::vector<int>>(text, {9});
        EXPECT_TRUE(ok) << text;
        EXPECT_EQ(v, std::vector<int>{9}) << text;
    }
    // The repeated 3 collapses and the existing 2 stays, giving 1, 2, 3.
    EXPECT_EQ(decodeOne<std::set<int>>("{\"v\": [3, 1, 3]}", {2}).second, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(decodeOne<std::set<int>>("{\"v\": 3}", {2}).second, std::set<int>{2});
    EXPECT_EQ(decodeOne<std::set<std::string>>("{\"v\": [\"b\", \"a\"]}").second, (std::set<std::string>{"a", "b"}));
    // A set is written in ascending order.
    const Json::Value set = encodeOne(std::set<int>{5, 1, 3})["v"];
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].asInt(), 1);
    EXPECT_EQ(set[1].asInt(), 3);
    EXPECT_EQ(set[2].asInt(), 5);
    // Elements are converted like scalars: a bad one fails the decode.
    LogCapture log;
    EXPECT_FALSE((decodeOne<std::vector<int>>("{\"v\": [1, \"x\"]}").first));
}

TEST(JsonStreamTest, IntKeyedMapsUseDecimalNames) {
    std::string text;
    One<std::map<int, int>> record;
    record.v = {{3, 30}, {12, 120}, {-3, 7}};
    coder().encode(record, text);
    // Members appear in name order: "-3", "12", "3".
    EXPECT_LT(text.find("\"-3\""), text.find("\"12\""));
    EXPECT_LT(text.find("\"12\""), text.find("\"3\""));

    struct Case {
        const char* text;
        std::map<int, int> expected;
    };
    // The map starts as {1: 1}, so that pair in an expected result is an entry that was kept. A
    // name with no leading integer, such as "x", becomes key 0, and 99999999999 is held at
    // 2147483647.
    const Case cases[] = {
        {"{\"v\": {\"12\": 120, \"x\": 5}}", {{12, 120}, {0, 5}, {1, 1}}},
        {"{\"v\": [10, 20]}", {{0, 10}, {1, 20}}},                         // index is the key
        {"{\"v\": {\"7abc\": 7, \"-2\": 2}}", {{7, 7}, {-2, 2}, {1, 1}}},  // leading decimal integer
        {"{\"v\": {\"99999999999\": 1}}", {{2147483647, 1}, {1, 1}}},      // clamped, never overflows
        {"{\"v\": {\"1\": 5}}", {{1, 5}}},                                 // assigned over an existing entry
        {"{\"v\": 3}", {{1, 1}}},                                          // not an object or array
    };
    for (const Case& c : cases) {
        const auto [ok, m] = decodeOne<std::map<int, int>>(c.text, {{1, 1}});
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(m, c.expected) << c.text;
    }
}

TEST(JsonStreamTest, PairsReadOnlyFromArrays) {
    using Cells = std::vector<std::pair<int, int>>;
    // Each cell is a case: [7] lacks a second element, which reads as 0; an object and null give
    // {0, 0}; and the 3 in [1, 2, 3] is ignored.
    EXPECT_EQ(decodeOne<Cells>("{\"v\": [[7], {\"a\": 1}, [1, 2, 3], null]}").second,
              (Cells{{7, 0}, {0, 0}, {1, 2}, {0, 0}}));
    const Json::Value written = encodeOne(Cells{{4, 5}})["v"][0];
    ASSERT_TRUE(written.isArray());
    EXPECT_EQ(written[0].asInt(), 4);
    EXPECT_EQ(written[1].asInt(), 5);
}

TEST(JsonStreamTest, RecordsMergeWhenPushedWithoutAKey) {
    Inner inner;
    inner.id = 4;
    inner.name = "merged";
    Json::Value root;
    JsonStream stream(root);
    // Without a key, the members of inner go straight into root beside "type", not into an object
    // of their own.
    stream.push("type", 9).push(inner);
    EXPECT_EQ(root["type"].asInt(), 9);
    EXPECT_EQ(root["id"].asInt(), 4);
    EXPECT_EQ(root["name"].asString(), "merged");

    Inner back;
    // The matching read takes id and name from the same level and pays no attention to "type".
    stream.pop(back);
    EXPECT_TRUE(back == inner);
}

TEST(JsonStreamTest, IndexKeysAndDirectValueAccess) {
    Json::Value root;
    JsonStream stream(root);
    // Writing index 2 right after index 0 leaves a null at 1, and the write at -1 is dropped, so
    // the size is 3.
    stream.push(0, 10).push(2u, std::string("c")).push(-1, 99);
    ASSERT_TRUE(root.isArray());
    EXPECT_EQ(root.size(), 3u);
    EXPECT_TRUE(root[1].isNull());

    int first = 0;
    std::string third;
    int missing = 5;
    // Index 7 lies past the end and reads like a missing member: the 5 becomes 0.
    stream.pop(0, first).pop(2u, third).pop(7, missing);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(third, "c");
    EXPECT_EQ(missing, 0);
    // Reading past the end has not made the array longer.
    EXPECT_EQ(stream.value().size(), 3u);

    // Writing a member into a value of another kind replaces it with an object.
    stream.push("name", std::string("x"));
    // The array elements written earlier are gone; only the new member remains.
    EXPECT_TRUE(root.isObject());
    EXPECT_EQ(root["name"].asString(), "x");
}

TEST(JsonStreamTest, SwapExchangesTheWrappedValues) {
    Json::Value a(1);
    Json::Value b("two");
    JsonStream sa(a);
    JsonStream sb(b);
    // Each stream refers to a value held outside it, so the swap shows in a and b themselves.
    sa.swap(sb);
    EXPECT_EQ(a.asString(), "two");
    EXPECT_EQ(b.asInt(), 1);
}

TEST(JsonStreamTest, ARecordThatWritesNothingEncodesAsNull) {
    std::string text = "old";
    // The base record pushes nothing, so the root stays null. The old text is replaced, not added
    // to, and the writer ends it with a newline.
    coder().encode(kzq::StreamObj(), text);
    EXPECT_EQ(text, "null\n");
}

}  // namespace
