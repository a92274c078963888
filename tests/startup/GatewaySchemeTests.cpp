// The gateway address may name its scheme: with https the server's
// certificate is checked, so a gateway nobody vouches for is never talked to
// and the game stays on its built-in tuning.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "startup/StartupSupport.h"
#include "startup/UntrustedTlsServer.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kGatewayPath = "/quorvane_gateserver/api.php";

TEST(GatewaySchemeTest, AnHttpsGatewayWithAnUntrustedCertificateGetsNoRequest) {
    startuptest::UntrustedTlsServer server;
    LogicMan* logic = LogicMan::getInstance();
    logic->setGatewayUrl(server.url(kGatewayPath));
    testsupport::EventJournal errors({kEventTypeMsgError});
    startuptest::Boot boot;
    ASSERT_TRUE(boot.launch());
    ASSERT_TRUE(startuptest::awaitCount(errors, 1));
    // The client gives up as soon as it has the certificate; the server sees
    // the handshake fail a moment later, on its own thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.refusedHandshakes() < 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(server.refusedHandshakes(), 1);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(MsgMan::getInstance()->getLogicServerUrl().empty());
    EXPECT_FALSE(logic->serverInfoReceived);

    // The server itself answers a client that does not check it.
    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    const std::string url = server.url(kGatewayPath);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
    curl_easy_cleanup(curl);
    EXPECT_EQ(server.requests(), 1);
}

}  // namespace
