// The processors that hand records on: ad networks' accounts to their
// registered manager, and a list's records each to its own processor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "kzq/net/Processor.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/ChartboostConfig.h"
#include "logic/LogicMan.h"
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
KZQ_REGISTER_PROTOCOL(Unhandled, Unhandled::kType);

class ChartboostMan final : public kzq::AdMan {
public:
    void init() override {}
    int getAdPlatform() const override { return 3; }
    std::unique_ptr<kzq::AdParam> createAdParam() const override { return nullptr; }
    void loadAd(int, const kzq::AdParam*) override {}
    void showAd(int, const kzq::AdParam*) override {}
    void setAdPlatformConfig(const kzq::AdPlatformConfig* config) override {
        const auto* chartboost = dynamic_cast<const kzq::ChartboostConfig*>(config);
        if (chartboost != nullptr) appIds.push_back(chartboost->appId);
    }
    std::vector<std::string> appIds;
};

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
    kzq::AdMan::_supportedAdMans = {{3, &chartboost}};
    Json::Value record;
    record["type"] = 11;
    record["adPlatform"] = 3;
    record["appId"] = "cb-app";
    record["appSignature"] = "cb-signature";
    process(record);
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
    process(RefReplies::list({RefReplies::adLogicConfig(5, 1), unhandled, RefReplies::adLogicConfig(9, 1)}));
    EXPECT_TRUE(log.contains("error:Fail to find processor for protocol 77"));
    EXPECT_EQ(logic->getEnableAdLevel(), 9);  // both ran, the last one last
    process(RefReplies::list({}));            // nothing to do
    EXPECT_EQ(logic->getEnableAdLevel(), 9);
}

}  // namespace
