// The processors that hand records on: ad networks' accounts to their
// registered manager, the ad messages' bad input, and a list's records each
// to its own processor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/Processor.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/AmazonAdsInterstitialMan.h"
#include "kzq/platform/ChartboostConfig.h"
#include "kzq/platform/ChartboostHelper.h"
#include "kzq/platform/ChartboostInterstitialMan.h"
#include "logic/LogicMan.h"
#include "support/FakeAdNetwork.h"
#include "support/GameFixture.h"
#include "support/refserver/RefReplies.h"

namespace {

using testsupport::RefReplies;

// A reply the client can decode but has no processor for.
class Unhandled : public kzq::Protocol {
public:
    static constexpr int kType = 77;
    Unhandled() : kzq::Protocol(kType) {}
    static kzq::Protocol* create() { return new Unhandled(); }
};
// Without this registration the type would not decode, the list would drop the record while
// reading, and the search for its processor would never happen.
KZQ_REGISTER_PROTOCOL(Unhandled, Unhandled::kType);

// Notes the application id of each Chartboost account it is handed and does nothing else, so a
// test can see which accounts arrived.
class ChartboostMan final : public kzq::AdMan {
public:
    void init() override {}
    int getAdPlatform() const override { return 3; }
    std::unique_ptr<kzq::AdParam> createAdParam() const override { return nullptr; }
    void loadAd(int, const kzq::AdParam*) override {}
    void showAd(int, const kzq::AdParam*) override {}
    void setAdPlatformConfig(const kzq::AdPlatformConfig* config) override {
        // A configuration of another network's type gives null and is left out of the list.
        const auto* chartboost = dynamic_cast<const kzq::ChartboostConfig*>(config);
        if (chartboost != nullptr) appIds.push_back(chartboost->appId);
    }
    std::vector<std::string> appIds;
};

// Needs a reply that decodes and has a processor. A failed ASSERT leaves only this helper, so the
// calling test goes on to its own checks.
void process(const Json::Value& reply) {
    std::unique_ptr<kzq::Protocol> message(
        kzq::JsonProtocolCoder::getDefaultInstance()->decode(RefReplies::text(reply)));
    ASSERT_NE(message, nullptr);
    const kzq::Processor* processor = kzq::Processor::getProcessor(message->type);
    ASSERT_NE(processor, nullptr);
    processor->process(static_cast<const kzq::Protocol*>(message.get()));
}

TEST(ProcessorTest, AdAccountsReachTheRegisteredNetworkOnly) {
    ChartboostMan chartboost;
    // The table is static and holds a plain pointer to a local object, which is why it is emptied
    // before the test ends.
    kzq::AdMan::_supportedAdMans = {{3, &chartboost}};
    Json::Value record;
    record["type"] = 11;
    record["adPlatform"] = 3;
    record["appId"] = "cb-app";
    record["appSignature"] = "cb-signature";
    process(record);
    // The type stays 11, so the same processor runs; it is adPlatform inside the record that
    // selects the manager. The new id would show in appIds if it were delivered anyway.
    record["adPlatform"] = 6;  // not registered in this build
    record["appId"] = "elsewhere";
    process(record);
    EXPECT_EQ(chartboost.appIds, std::vector<std::string>{"cb-app"});
    kzq::AdMan::_supportedAdMans.clear();
}

TEST(ProcessorTest, AListRunsEachRecordsProcessorInOrder) {
    testsupport::resetGameCore();
    LogicMan* logic = LogicMan::getInstance();
    engine::testing::LogCapture log;
    Json::Value unhandled;
    unhandled["type"] = Unhandled::kType;
    // The record without a processor stands in the middle: ending at level 9 and not 5 shows that
    // it did not stop the list and that the order was kept.
    process(RefReplies::list({RefReplies::adLogicConfig(5, 1), unhandled, RefReplies::adLogicConfig(9, 1)}));
    EXPECT_TRUE(log.contains("error:Fail to find processor for protocol 77"));
    EXPECT_EQ(logic->getEnableAdLevel(), 9);  // both ran, the last one last
    process(RefReplies::list({}));            // nothing to do
    EXPECT_EQ(logic->getEnableAdLevel(), 9);
}

// A reply as it comes off the wire: decoded, then processed when it decodes.
void receive(const Json::Value& reply) {
    std::unique_ptr<kzq::Protocol> message(
        kzq::JsonProtocolCoder::getDefaultInstance()->decode(RefReplies::text(reply)));
    // An undecodable reply is an expected outcome here, unlike in process(), where it fails the
    // test.
    if (message == nullptr) return;
    // Looks the processor up without checking it, so it is meant for types that have one, as 9 to
    // 12 do.
    kzq::Processor::getProcessor(message->type)->process(static_cast<const kzq::Protocol*>(message.get()));
}

Json::Value json(const char* text) {
    Json::Value value;
    EXPECT_TRUE(kzq::JsonStreamCoder::parse(text, value)) << text;
    return value;
}

// Takes the reply by value, so one good message can serve as the base of many bad ones.
Json::Value withKey(Json::Value reply, const char* key, const Json::Value& value) {
    reply[key] = value;
    return reply;
}

// Each case spoils a single field of a good message, then checks the log line and that nothing
// took effect. The good messages follow at the end, to show that the same setup does accept them.
TEST(ProcessorTest, AdMessagesWithBadFieldsKeepWhatIsInForce) {
    testsupport::resetGameCore();
    engine::testing::LogCapture log;
    testsupport::FakeAdNetwork adMob(1);
    // Platforms 1, 2 and 3 are known and 6 is not; likewise location 1 is supported and 7 is not.
    // The cases below rely on both gaps.
    kzq::AdMan::_supportedAdMans = {{1, &adMob},
                                    {2, kzq::AmazonAdsInterstitialMan::getInstance()},
                                    {3, kzq::ChartboostInterstitialMan::getInstance()}};
    kzq::AdMan::_supportedAdLocations = {1};
    LogicMan* logic = LogicMan::getInstance();
    // Starts at 2 while the rules carry 5, so the check after the loop can tell that the level was
    // set.
    logic->setEnableAdLevel(2);

    const Json::Value location = RefReplies::adLocationConfig(1, 1);
    const Json::Value rules = RefReplies::adLogicConfig(5, 1);
    Json::Value amazon;
    amazon["type"] = 10;
    amazon["adPlatform"] = 2;
    amazon["appKey"] = "amazon-key";
    Json::Value chartboost;
    chartboost["type"] = 11;
    chartboost["adPlatform"] = 3;
    chartboost["appId"] = "cb-app";
    chartboost["appSignature"] = "cb-signature";
    Json::Value emptyRow = rules;
    // Row 0 stays as it was, so the refusal has to name row 1.
    emptyRow["scheduleAdIntervals"][1] = Json::Value(Json::arrayValue);
    Json::Value noKey = amazon;
    noKey.removeMember("appKey");
    Json::Value noId = chartboost;
    noId.removeMember("appId");

    struct Case {
        const char* what;
        Json::Value reply;
        const char* line;
    };
    // Values of the wrong kind stop in the decoder and all give its one general line. Values of
    // the right kind but out of range, missing or unknown get as far as a manager, whose own
    // message is expected.
    const Case cases[] = {
        {"9: a location as text", withKey(location, "adLocation", "one"), "error:JsonProtocolCoder decode exception"},
        {"9: a location not supported", withKey(location, "adLocation", 7),
         "error:AdMan::addAdLocationConfig, ad location 7 is not supported"},
        {"9: an algorithm out of range", withKey(location, "adChooseAlgo", 9), "choice algorithm 9 is neither 1 nor 2"},
        {"9: a priority as text", withKey(location, "algoParams", json(R"({"1": "high"})")),
         "error:JsonProtocolCoder decode exception"},
        {"9: parameters as an object", withKey(location, "adParams", json(R"({"1": {"adUnitId": 1}})")),
         "error:JsonProtocolCoder decode exception"},
        {"10: a platform as text", withKey(amazon, "adPlatform", "two"), "error:JsonProtocolCoder decode exception"},
        {"10: no key", noKey, "error:AmazonAdsInterstitialMan::setAdPlatformConfig, no application key"},
        {"11: no id", noId, "error:ChartboostHelper::init, no application id"},
        {"11: a platform not in this build", withKey(chartboost, "adPlatform", 6),
         "error:AdMan::setAdPlatformConfig, ad platform 6 is not supported"},
        {"12: a level as text", withKey(rules, "enableAdAtLevel", "five"), "error:JsonProtocolCoder decode exception"},
        {"12: no interval table", withKey(rules, "scheduleAdIntervals", Json::Value()),
         "error:AdLogicMan::setConfig, the interval table has no rows"},
        {"12: an empty row", emptyRow, "error:AdLogicMan::setConfig, interval row 1 is empty"},
        {"12: an entry as a number", withKey(rules, "scheduleAdIntervals", json("[[600]]")),
         "error:JsonProtocolCoder decode exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same decoder line, so one left over from an earlier case would
        // hide a failure.
        log.clear();
        receive(c.reply);
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        // Checked after every case and not once at the end, so the trace names the message that
        // slipped through.
        EXPECT_EQ(kzq::AdMan::getAdLocationMan(1), nullptr);
        EXPECT_FALSE(kzq::AdLogicMan::getInstance()->isConfigured());
        EXPECT_EQ(kzq::ChartboostHelper::getInstance()->getAppId(), "");
    }
    // Only a rules message that decodes sets the level, even when its table is refused.
    EXPECT_EQ(logic->getEnableAdLevel(), 5);
    EXPECT_TRUE(adMob.notes.empty());

    // The good ones take effect, in the order the server sends them.
    for (const Json::Value& reply : {location, chartboost, rules}) receive(reply);
    EXPECT_NE(kzq::AdMan::getAdLocationMan(1), nullptr);
    EXPECT_TRUE(kzq::AdLogicMan::getInstance()->isConfigured());
    EXPECT_EQ(kzq::ChartboostHelper::getInstance()->getAppId(), "cb-app");
    // These tables are static and one points to the local adMob, so they are emptied before it
    // goes out of scope and before another test reads them.
    kzq::AdMan::_locationMans.clear();
    kzq::AdMan::_supportedAdMans.clear();
    kzq::AdMan::_supportedAdLocations.clear();
}

}  // namespace
