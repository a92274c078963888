// The game-server messages as JSON: every reply's keys read and written back,
// the request heads, the type ids with their factories and processors, and the
// reading rules at the edges (low bits of "quit", lists that skip what they
// cannot read, replies without a factory).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/Processor.h"
#include "kzq/net/Protocol.h"
#include "kzq/platform/AppStoreVerifyPurchaseReq.h"
#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"
#include "logic/C2SGetServerInfo.h"
#include "logic/C2SGetServerList.h"
#include "logic/C2SVerifyPurchase.h"
#include "logic/S2CAdLocationConfig.h"
#include "logic/S2CAdLogicConfig.h"
#include "logic/S2CAmazonAdsInterstitialConfig.h"
#include "logic/S2CAppStoreShopConfig.h"
#include "logic/S2CAppStoreVerifyPurchase.h"
#include "logic/S2CChartboostConfig.h"
#include "logic/S2CError.h"
#include "logic/S2CGetServerInfo.h"
#include "logic/S2CGetServerList.h"
#include "logic/S2CGooglePlayShopConfig.h"
#include "logic/S2CGooglePlayVerifyPurchase.h"
#include "logic/S2CProtoList.h"
#include "support/refserver/RefReplies.h"

// The registrations come with MsgMan, which the game always links; a test of
// the records alone links them the same way.
#include "kzq/net/RegistrationUnit.h"
KZQ_LINK_REGISTRATION_UNIT(SessionMessages);

namespace {

using testsupport::RefReplies;

// Text that does not parse fails the test but does not stop it: the caller still gets a value.
Json::Value parse(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(kzq::JsonStreamCoder::parse(text, value)) << text;
    return value;
}

// Equal JSON, numbers compared by value whatever their JsonCpp kind.
bool sameJson(const Json::Value& a, const Json::Value& b) {
    // Bools are kept out, so true is not taken for the number 1. Whole numbers are compared as
    // int64 when both fit, so a signed 5 equals an unsigned 5.
    if (a.isIntegral() && b.isIntegral() && !a.isBool() && !b.isBool()) {
        if (a.isInt64() && b.isInt64()) return a.asInt64() == b.asInt64();
        // Reached when at least one side does not fit int64. Both must then fit uint64, so -1 is
        // not equal to 18446744073709551615 although their bits agree.
        return a.isUInt64() && b.isUInt64() && a.asUInt64() == b.asUInt64();
    }
    // At least one side has a fraction or is outside the integer ranges here, as in 1.5 against 1.
    if (a.isNumeric() && b.isNumeric()) return a.asDouble() == b.asDouble();
    // From here on the kinds must match; only numbers may differ in kind and still be equal.
    if (a.type() != b.type()) return false;
    if (a.isObject()) {
        // JsonCpp returns member names sorted, so equal lists mean the same keys whatever order
        // they were added in. It also means that b has every name looked up below.
        if (a.getMemberNames() != b.getMemberNames()) return false;
        for (const std::string& name : a.getMemberNames()) {
            if (!sameJson(a[name], b[name])) return false;
        }
        return true;
    }
    if (a.isArray()) {
        // The sizes are compared first so that every index of a exists in b. Unlike object keys,
        // the order of elements counts.
        if (a.size() != b.size()) return false;
        for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
            if (!sameJson(a[i], b[i])) return false;
        }
        return true;
    }
    // What is left is strings, bools and null, which JsonCpp compares itself.
    return a == b;
}

// Goes through text, as a reply from the server would, so the parser is tested along with the
// record. The caller owns the result; null means the coder refused the reply.
std::unique_ptr<kzq::Protocol> decode(const Json::Value& reply) {
    return std::unique_ptr<kzq::Protocol>(
        kzq::JsonProtocolCoder::getDefaultInstance()->decode(RefReplies::text(reply)));
}

// Parses the written text again, so the tests compare values and do not depend on spacing or key
// order.
Json::Value encode(const kzq::Protocol& message) {
    std::string text;
    kzq::JsonProtocolCoder::getDefaultInstance()->encode(&message, text);
    return parse(text);
}

// A package with nonzero values in the optional-looking number keys too, so that one dropped on
// the way would not pass for a default.
Json::Value product(const char* id) {
    Json::Value p = RefReplies::googlePlayProduct(id, 220000, "$1.99");
    p["originQuantity"] = 200000;
    p["discount"] = 10;
    p["bestValue"] = 1;
    p["itemId"] = 7;
    return p;
}

// A round trip for each reply: decode it, check which record class was made, encode that record
// and compare with what was sent. A key that the record fails to read or to write makes the two
// differ.
TEST(MessageRecordTest, EveryReplyReadsAndWritesItsKeys) {
    // Each reply as the server would send it, with every key set to a value
    // other than its zero, so that a key read or written wrongly shows.
    Json::Value info = RefReplies::serverInfo("3.4.0", 4000000000u, Json::Value(Json::objectValue));
    // One plain number and one list, so both kinds of entry in the tuning table make the trip. The
    // append turns betLevels into an array if it was not there yet.
    info["serverConfig"]["flameLength"] = 17;
    info["serverConfig"]["betLevels"].append(100);
    Json::Value appleVerify;
    appleVerify["type"] = 5;
    appleVerify["retcode"] = 3;
    appleVerify["purchasePlatform"] = 1;
    appleVerify["productId"] = "coins";
    appleVerify["transactionId"] = "t-9";
    // Built from the Google Play message by changing the type and dropping skuType. The comparison
    // wants identical key sets, so a key that the App Store record does not write back would fail
    // it.
    Json::Value appleShop = RefReplies::googlePlayShopConfig({product("a"), product("b")});
    appleShop["type"] = 7;
    // The loop variable is a reference because the key has to go from the stored products, not
    // from copies.
    for (Json::Value& p : appleShop["products"]) p.removeMember("skuType");
    Json::Value location = RefReplies::adLocationConfig(4, 6);
    // Both maps are keyed by a number written as text. The value in adParams is itself JSON in a
    // string, not a nested object.
    location["algoParams"]["1"] = 3;
    location["adParams"]["1"] = "{}";
    Json::Value amazon;
    amazon["type"] = 10;
    amazon["adPlatform"] = 2;
    amazon["appKey"] = "amazon-key";
    Json::Value chartboost;
    chartboost["type"] = 11;
    chartboost["adPlatform"] = 3;
    chartboost["appId"] = "cb-app";
    chartboost["appSignature"] = "cb-signature";

    // std::type_info cannot be copied, so a case refers to it; the object behind typeid lives
    // until the program ends.
    struct Case {
        Json::Value reply;
        const std::type_info& record;
    };
    // Type 2, the list of replies, is left to AListKeepsWhatDecodesInOrder, because its elements
    // are texts that need parsing again before they can be compared.
    const Case cases[] = {
        {RefReplies::error(2), typeid(S2CError)},
        {RefReplies::serverList(5, 1, "http://localhost:18081"), typeid(S2CGetServerList)},
        {info, typeid(S2CGetServerInfo)},
        {appleVerify, typeid(S2CAppStoreVerifyPurchase)},
        {RefReplies::googlePlayVerdict(4, "GPA.1", "coins"), typeid(S2CGooglePlayVerifyPurchase)},
        {appleShop, typeid(S2CAppStoreShopConfig)},
        {RefReplies::googlePlayShopConfig({product("c")}), typeid(S2CGooglePlayShopConfig)},
        {location, typeid(S2CAdLocationConfig)},
        {amazon, typeid(S2CAmazonAdsInterstitialConfig)},
        {chartboost, typeid(S2CChartboostConfig)},
        {RefReplies::adLogicConfig(12, 4), typeid(S2CAdLogicConfig)},
    };
    for (const Case& c : cases) {
        const int type = c.reply["type"].asInt();
        std::unique_ptr<kzq::Protocol> message = decode(c.reply);
        // An assertion and not an expectation, since the record is dereferenced next.
        ASSERT_NE(message, nullptr) << type;
        const kzq::Protocol& made = *message;
        // Applied to a reference to a polymorphic object, typeid gives the class actually created,
        // so a type id tied to the wrong factory shows here.
        EXPECT_EQ(typeid(made), c.record) << type;
        EXPECT_EQ(message->type, type);
        Json::Value back = encode(*message);
        if (type == 4) {
            // The whole tuning table is written back; only what was sent is compared.
            for (const std::string& key : back["serverConfig"].getMemberNames()) {
                // getMemberNames returns a separate list, so removing members does not disturb the
                // loop. flameLength and betLevels were sent and therefore stay in the comparison.
                if (!info["serverConfig"].isMember(key)) back["serverConfig"].removeMember(key);
            }
        }
        EXPECT_TRUE(sameJson(back, c.reply)) << type << ": " << RefReplies::text(back);
    }
}

// Complements the round trip, which would also pass if two keys were swapped both on reading and
// on writing. Here each value is looked up in the field it belongs to.
TEST(MessageRecordTest, DecodedRepliesHoldTheValuesSent) {
    auto info = decode(RefReplies::serverInfo("3.4.0", 4000000000u, parse(R"({"flameLength": 17})")));
    ASSERT_NE(info, nullptr);
    const auto& serverInfo = static_cast<const S2CGetServerInfo&>(*info);
    EXPECT_EQ(serverInfo.version, "3.4.0");
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed reading would
    // show.
    EXPECT_EQ(serverInfo.serverTime, 4000000000u);
    EXPECT_EQ(serverInfo.serverConfig.flameLength, 17);

    auto verdict = decode(RefReplies::googlePlayVerdict(4, "GPA.1", "coins"));
    ASSERT_NE(verdict, nullptr);
    const auto& google = static_cast<const S2CGooglePlayVerifyPurchase&>(*verdict);
    EXPECT_EQ(google.retcode, 4);
    // Compares addresses: the result handed out is the record's own member, not a copy.
    EXPECT_EQ(google.getResult(), &google.res);
    EXPECT_EQ(google.res.purchasePlatform, 2);
    EXPECT_EQ(google.res.productId, "coins");
    EXPECT_EQ(google.getOrderId(), "GPA.1");

    auto shop = decode(RefReplies::googlePlayShopConfig({product("c"), product("d")}));
    ASSERT_NE(shop, nullptr);
    const auto& config = static_cast<const S2CGooglePlayShopConfig&>(*shop).config;
    ASSERT_EQ(config.products.size(), 2u);
    // The second of two products is the one examined, which also shows that the order sent is
    // kept.
    EXPECT_EQ(config.products[1].productId, "d");
    EXPECT_EQ(config.products[1].quantity, 220000u);
    EXPECT_EQ(config.products[1].bestValue, 1);
    EXPECT_EQ(config.products[1].skuType, "inapp");

    auto logic = decode(RefReplies::adLogicConfig(12, 4));
    ASSERT_NE(logic, nullptr);
    const auto& ads = static_cast<const S2CAdLogicConfig&>(*logic);
    EXPECT_EQ(ads.enableAdAtLevel, 12);
    EXPECT_EQ(ads.config.scheduleAdLocation, 4);
    EXPECT_TRUE(ads.config.showAdWhenEnterForeground);
    ASSERT_EQ(ads.config.scheduleAdIntervals.size(), 1u);
    // Row 0, entry 0: the table is a list of rows, each of which is a list of intervals.
    EXPECT_EQ(ads.config.scheduleAdIntervals[0][0].maxInterval, 900);
}

// Checks the registrations directly, without any message text: each id must create its own record
// class, with the id already set in it, and must have a processor.
TEST(MessageRecordTest, TypeIdsHaveTheirFactoriesAndProcessors) {
    struct Case {
        int type;
        const std::type_info& record;
    };
    // The ids run from 1 to 12 without a gap, so 0 and 13 in the last loop are the nearest values
    // on either side.
    const Case cases[] = {
        {1, typeid(S2CError)},
        {2, typeid(S2CProtoList)},
        {3, typeid(S2CGetServerList)},
        {4, typeid(S2CGetServerInfo)},
        {5, typeid(S2CAppStoreVerifyPurchase)},
        {6, typeid(S2CGooglePlayVerifyPurchase)},
        {7, typeid(S2CAppStoreShopConfig)},
        {8, typeid(S2CGooglePlayShopConfig)},
        {9, typeid(S2CAdLocationConfig)},
        {10, typeid(S2CAmazonAdsInterstitialConfig)},
        {11, typeid(S2CChartboostConfig)},
        {12, typeid(S2CAdLogicConfig)},
    };
    for (const Case& c : cases) {
        // create hands over a new object, which the unique_ptr frees.
        std::unique_ptr<kzq::Protocol> message(kzq::Protocol::create(c.type));
        ASSERT_NE(message, nullptr) << c.type;
        const kzq::Protocol& made = *message;
        EXPECT_EQ(typeid(made), c.record) << c.type;
        EXPECT_EQ(message->type, c.type);
        EXPECT_NE(kzq::Processor::getProcessor(c.type), nullptr) << c.type;
    }
    // One processor serves each pair of platforms' records.
    EXPECT_EQ(kzq::Processor::getProcessor(5), kzq::Processor::getProcessor(6));
    EXPECT_EQ(kzq::Processor::getProcessor(7), kzq::Processor::getProcessor(8));
    EXPECT_EQ(kzq::Processor::getProcessor(10), kzq::Processor::getProcessor(11));
    // Guards against the equalities above holding merely because one processor is returned for
    // everything.
    EXPECT_NE(kzq::Processor::getProcessor(5), kzq::Processor::getProcessor(7));
    // Nothing else decodes.
    for (int type : {0, 13, 99, -1}) {
        // The factory is asked directly first, then the same id goes through the coder, which must
        // answer with null as well rather than with a bare record.
        EXPECT_EQ(kzq::Protocol::create(type), nullptr) << type;
        Json::Value reply;
        reply["type"] = type;
        EXPECT_EQ(decode(reply), nullptr) << type;
    }
}

TEST(MessageRecordTest, ReadingRulesAtTheEdges) {
    // "quit" keeps its low 8 bits.
    struct Quit {
        int sent;
        int read;
    };
    // 255 is the largest value that survives. 256 is binary 1 0000 0000, whose low 8 bits are 0,
    // and 257 leaves 1, so a large nonzero value can read as zero.
    for (const Quit& q : {Quit{1, 1}, Quit{255, 255}, Quit{256, 0}, Quit{257, 1}}) {
        auto reply = decode(RefReplies::serverList(0, q.sent, "http://localhost"));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(static_cast<const S2CGetServerList&>(*reply).quit, q.read) << q.sent;
    }
    // The server clock past 2038 is still read; beyond 32 bits it is refused.
    struct Clock {
        // Held as a JSON value so that the cases can differ in kind as well as in size.
        Json::Value sent;
        bool decodes;
        uint32_t read;
    };
    // The edges of an unsigned 32-bit clock: -1 wraps to 4294967295, the largest value, while
    // 4294967296 is one more than fits and is refused. Digits in a string are not converted, so
    // the last case fails although the same number decodes above.
    const Clock clocks[] = {{Json::UInt(4000000000u), true, 4000000000u},
                            {Json::Int(1425297600), true, 1425297600u},
                            {Json::Int(-1), true, 4294967295u},
                            {Json::Int64(4294967296LL), false, 0},
                            {Json::Value("1425297600"), false, 0}};
    for (const Clock& c : clocks) {
        Json::Value sent = RefReplies::serverInfo("3.3.0", 0, Json::Value());
        // Replaces the 0 given to the helper, so the cases vary nothing but this key.
        sent["serverTime"] = c.sent;
        auto reply = decode(sent);
        // Stops the test on a mismatch in either direction; past it, a null reply is one that was
        // meant to be refused.
        ASSERT_EQ(reply != nullptr, c.decodes) << RefReplies::text(c.sent);
        if (reply) {
            EXPECT_EQ(static_cast<const S2CGetServerInfo&>(*reply).serverTime, c.read);
        }
    }
    // A server info without its table still decodes, with an empty table.
    Json::Value bare = RefReplies::serverInfo("3.3.0", 5, Json::Value());
    // Removes the key altogether; setting it to null would test something else.
    bare.removeMember("serverConfig");
    auto info = decode(bare);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(static_cast<const S2CGetServerInfo&>(*info).serverConfig.levelExps.empty());
    EXPECT_EQ(static_cast<const S2CGetServerInfo&>(*info).serverConfig.flameLength, 0);
    // A value of the wrong kind makes the message undecodable.
    Json::Value wrong = RefReplies::serverList(0, 0, "http://localhost");
    // One bad key costs the whole message here, whereas a bad element in a list of replies costs
    // just that element.
    wrong["retcode"] = "zero";
    EXPECT_EQ(decode(wrong), nullptr);
}

// The element without a factory sits between two good ones, so the test shows both that it is
// skipped and that reading goes on after it.
TEST(MessageRecordTest, AListKeepsWhatDecodesInOrder) {
    Json::Value stray;
    stray["type"] = 99;
    const Json::Value list = RefReplies::list({RefReplies::error(1), stray, RefReplies::serverList(0, 0, "x")});
    auto message = decode(list);
    ASSERT_NE(message, nullptr);
    const auto& replies = static_cast<const S2CProtoList&>(*message).protocols;
    // Three were sent and two remain; the gap is closed, so the server list moves from index 2 to
    // index 1.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]->type, 1);
    EXPECT_EQ(replies[1]->type, 3);

    Json::Value bad = list;
    // Elements are the texts of replies. This one is text that does not parse, and the next is not
    // text at all; neither spoils the two good replies before them.
    bad["protocols"].append("not json");
    bad["protocols"].append(42);
    auto skipped = decode(bad);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(static_cast<const S2CProtoList&>(*skipped).protocols.size(), 2u);

    // A single reply's text in place of the array: the message itself still decodes, but holds no
    // replies.
    Json::Value notArray;
    notArray["type"] = 2;
    notArray["protocols"] = RefReplies::text(RefReplies::error(1));
    auto empty = decode(notArray);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(static_cast<const S2CProtoList&>(*empty).protocols.empty());

    // Written back, each element is again one reply's text.
    const Json::Value back = encode(*message);
    // Each element is a string, so it takes a second parse to reach the reply inside. The skipped
    // type 99 does not come back.
    ASSERT_EQ(back["protocols"].size(), 2u);
    EXPECT_TRUE(sameJson(parse(back["protocols"][0].asString()), RefReplies::error(1)));
}

// Compares whole key sets, so an extra key in a request fails as surely as a missing one.
TEST(MessageRecordTest, RequestsCarryTheHeadAndTheirOwnKeys) {
    const std::set<std::string> head = {"type", "version", "appId", "targetPlatform", "releasePlatform", "identity"};
    // Takes its argument by value and adds the shared head to that copy, leaving head unchanged
    // for the next request.
    auto withHead = [&head](std::set<std::string> own) {
        own.insert(head.begin(), head.end());
        return own;
    };
    auto keys = [](const Json::Value& value) {
        const auto names = value.getMemberNames();
        return std::set<std::string>(names.begin(), names.end());
    };

    // No field is set, and every key is expected all the same: a request does not leave out what
    // is empty.
    C2SGetServerList list;
    EXPECT_EQ(list.type, 1);
    EXPECT_EQ(keys(encode(list)), withHead({"countryCode", "lang"}));

    C2SGetServerInfo info;
    EXPECT_EQ(info.type, 2);
    info.version = "3.3.0";
    info.appId = 2;
    info.targetPlatform = 2;
    info.releasePlatform = 1000;
    info.identity = "device";
    info.countryCode = "NZ";
    info.lang = "zh-Hant";
    info.level = 31;
    // Too large for 32 bits, so a narrower type anywhere on the way would change it.
    info.coin = 9000000000LL;
    info.supportedAdPlatforms = {6, 1};
    const Json::Value sent = encode(info);
    EXPECT_EQ(keys(sent),
              withHead({"countryCode", "lang", "level", "coin", "supportedAdPlatforms", "supportedAdLocations"}));
    EXPECT_EQ(sent["coin"].asInt64(), 9000000000LL);
    // Given as 6, 1 but written in ascending order, because the field is a std::set.
    EXPECT_EQ(RefReplies::text(sent["supportedAdPlatforms"]), "[1,6]");
    // Reading a missing member of a const value also gives null; the key check above is what
    // proves the key was written.
    EXPECT_TRUE(sent["supportedAdLocations"].isNull());  // an empty set
    // Read straight from the JSON, not through decode: the coder's type ids are those of the
    // replies, where 2 is S2CProtoList.
    C2SGetServerInfo back;
    kzq::JsonStream(sent).pop(static_cast<kzq::JsonStreamObj&>(back));
    EXPECT_EQ(back.identity, "device");
    EXPECT_EQ(back.releasePlatform, 1000);
    EXPECT_EQ(back.coin, 9000000000LL);
    EXPECT_EQ(back.supportedAdPlatforms, (std::set<int>{1, 6}));

    kzq::GooglePlayVerifyPurchaseReq google;
    google.countryCode = "US";
    google.productId = "coins";
    google.packageName = "kzq.quorvane";
    google.purchaseData = "{\"orderId\":\"GPA.1\"}";
    google.signature = "sig";
    google.orderId = "GPA.1";
    // The store's fields and the head end up side by side in one flat object, not nested, as the
    // key check below shows.
    const C2SVerifyPurchase verify(4, &google);
    const Json::Value verifyJson = encode(verify);
    EXPECT_EQ(keys(verifyJson),
              withHead({"countryCode", "productId", "packageName", "purchaseData", "signature", "orderId"}));
    EXPECT_EQ(verifyJson["type"].asInt(), 4);
    EXPECT_EQ(verifyJson["purchaseData"].asString(), google.purchaseData);  // exactly as the store gave it
    kzq::GooglePlayVerifyPurchaseReq read;
    // Given the address of read, which the pop below fills in, so read has to outlive readBack.
    C2SVerifyPurchase readBack(4, &read);
    kzq::JsonStream(verifyJson).pop(static_cast<kzq::JsonStreamObj&>(readBack));
    EXPECT_EQ(read.orderId, "GPA.1");
    EXPECT_EQ(read.signature, "sig");

    kzq::AppStoreVerifyPurchaseReq apple;
    apple.receipt = "receipt";
    apple.transactionId = "t-1";
    // countryCode and productId were never set and are still expected as keys. There is no
    // packageName, purchaseData or signature: the shared class writes just what the request behind
    // it has.
    EXPECT_EQ(keys(encode(C2SVerifyPurchase(3, &apple))),
              withHead({"countryCode", "productId", "receipt", "transactionId"}));
}

}  // namespace
