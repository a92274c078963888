// The providers' tests' fixture: a Java VM with the app's classes (their
// answers on; a test turns a class's off to play the provider by hand), the
// game's callbacks written into a journal, and, for the road end to end, the
// reference game server with the game's protocol manager pointed at it.
// Frames (1/60 s) and the hand-over drain are stepped by the test.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopMan.h"
#include "support/refserver/ProviderDesk.h"
#include "support/refserver/RefServer.h"

namespace providertest {

class ProviderTest : public bridgetests::BridgeTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Public: the tests' tables of cases play on the fixture.

    // What start-up does for a manager the channel names (registered as
    // supported, init), its server-request sender (the reference server's
    // road, or sender), then its configuration and activation check.
    void open(kzq::ShopMan* shop, const kzq::ShopConfig& config);
    void open(kzq::ShopMan* shop, const kzq::ShopConfig& config, std::function<void(const kzq::ShopServerReq&)> sender);
    // The reference server's shop of a platform, read by the provider's record.
    template <class Config>
    static Config referenceShop(int platform) {
        Config config;
        const Json::Value value = testsupport::ProviderDesk::shopConfig(platform);
        config.decode(kzq::JsonStream(value));
        return config;
    }
    // Drains the hand-over queue (no frames, so no timer fires) until done
    // holds; false after 20 s of wall time.
    bool pumpUntil(const std::function<bool()>& done);
    // Frames covering that much game time, draining before each.
    void advance(double seconds);
    // Journal lines that begin with prefix.
    size_t count(const std::string& prefix) const;

    // A case of stray, repeated or malformed answers: what the test plays,
    // the failure callbacks the player then sees and the "error:" lines.
    template <class Test>
    struct BadAnswer {
        const char* what;
        std::function<void(Test&)> play;
        size_t failures;
        size_t errors;
    };
    // Plays each case on a shop that fresh() has made new and opened; none
    // may credit anything.
    template <class Test>
    void expectNoCredit(const std::vector<BadAnswer<Test>>& cases, const std::function<void()>& fresh) {
        for (const BadAnswer<Test>& c : cases) {
            SCOPED_TRACE(c.what);
            journal.clear();
            fresh();
            engine::testing::LogCapture log;
            c.play(static_cast<Test&>(*this));
            EXPECT_EQ(count("failed"), c.failures);
            EXPECT_EQ(count("verified"), 0u);
            EXPECT_EQ(log.count("error:"), c.errors);
        }
    }

    // The game's callbacks as they ran: "start", "paid <product> <order>",
    // "verified <product> <order> <coins>" (coins at percent 100), "failed".
    std::vector<std::string> journal;
    int64_t credited = 0;

    engine::testing::EngineTester tester;
    testsupport::RefServer server;

private:
    std::map<int, kzq::ShopMan::ServerReqCallback> senders_;
};

}  // namespace providertest
