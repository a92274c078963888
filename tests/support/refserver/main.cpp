// quorvane_refserver: the reference game server, for playing the game against a
// local session by hand. Serves until interrupted (Ctrl-C) and prints each
// request it decodes.
//
//   quorvane_refserver [--gateway-port N] [--logic-port N] [--tuning FILE]
//                      [--version V] [--server-time SECONDS] [--refuse-purchases]
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "support/refserver/RefReplies.h"
#include "support/refserver/RefServer.h"

namespace {

// The ports the build's default gateway URL points at.
constexpr int kDefaultGatewayPort = 18080;
constexpr int kDefaultLogicPort = 18081;
// The wait between looks at gStop and the request log, so a stop or a printed request can lag by
// about 200 ms.
constexpr int kPollMs = 200;

// A signal handler may do little more than write a variable of this type; the loop in main() does
// the rest.
volatile sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

int usage() {
    std::fprintf(stderr,
                 "usage: quorvane_refserver [--gateway-port N] [--logic-port N] [--tuning FILE]\n"
                 "                          [--version V] [--server-time SECONDS] [--refuse-purchases]\n");
    return 2;
}

// Seconds of the server clock: decimal digits only, 1 to 2^32 - 1 (the reply's field).
bool parseServerTime(const char* text, uint32_t& seconds) {
    // Without this test strtoull would take a minus sign and wrap: "-18446744073709551615" would
    // come out as 1.
    if (text[0] < '0' || text[0] > '9') return false;  // no sign, no space
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // 4294967295 passes and 4294967296 does not. Zero is refused because main() uses it for the
    // wall clock.
    if (errno != 0 || *end != '\0' || value == 0 || value > UINT32_MAX) return false;
    seconds = static_cast<uint32_t>(value);
    return true;
}

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The first test catches text without digits, and a leftover character such as the x in 80x
    // fails too. Port 0 is refused, so an ephemeral port cannot be asked for here.
    if (end == text || *end != '\0' || value < 1 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::RefServer::Options options;
    options.gatewayPort = kDefaultGatewayPort;
    options.logicPort = kDefaultLogicPort;
    std::string version;
    uint32_t serverTime = 0;  // 0: the wall clock
    bool refuse = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch below and ends in usage().
        const bool hasValue = i + 1 < argc;
        if (arg == "--gateway-port" && hasValue) {
            if (!parsePort(argv[++i], options.gatewayPort)) return usage();
        } else if (arg == "--logic-port" && hasValue) {
            if (!parsePort(argv[++i], options.logicPort)) return usage();
        } else if (arg == "--tuning" && hasValue) {
            options.tuningFile = argv[++i];
        } else if (arg == "--version" && hasValue) {
            version = argv[++i];
        } else if (arg == "--server-time" && hasValue) {
            if (!parseServerTime(argv[++i], serverTime)) return usage();
        } else if (arg == "--refuse-purchases") {
            refuse = true;
        } else {
            return usage();
        }
    }

    struct sigaction action {};
    // Installed before the server starts, so an early Ctrl-C still leads through the loop to the
    // destructor, which joins the threads.
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    testsupport::RefServer server(options);
    if (!server.ok()) {
        std::fprintf(stderr, "quorvane_refserver: %s\n", server.problem().c_str());
        return 1;
    }
    if (!version.empty()) server.setVersion(version);
    if (serverTime != 0) server.setServerTime(serverTime);
    if (refuse) {
        server.setVerdict([](const Json::Value& request) {
            return std::vector<Json::Value>{testsupport::RefReplies::verdict(request, 1)};
        });
        // Only the verify step is refused: begin requests still get the default answer, so a
        // purchase gets as far as its verification. Calling back into server works because
        // replyTo() releases its lock before running the script.
        server.setProviderReplies([&server](const Json::Value& request) {
            using testsupport::RefReplies;
            const bool verify = RefReplies::isProviderVerifyType(request["type"].asInt());
            return std::vector<Json::Value>{verify ? RefReplies::providerVerdict(request, 1)
                                                   : server.providerAnswer(request)};
        });
    }
    std::printf("quorvane_refserver: gateway %s, logic server %s\n", server.gatewayUrl().c_str(),
                server.logicServer().c_str());
    // Without a flush the line would stay in the buffer when stdout is a pipe or a file.
    std::fflush(stdout);

    size_t shown = 0;
    while (gStop == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        const auto requests = server.requests();
        // The log only grows, so shown marks where the last round ended: with shown at 3 and 5
        // requests logged, entries 3 and 4 are printed.
        for (; shown < requests.size(); ++shown) {
            const auto& request = requests[shown];
            std::printf("%s %s type %d\n", request.server.c_str(), request.path.c_str(),
                        request.message["type"].asInt());
        }
        std::fflush(stdout);
    }
    std::printf("quorvane_refserver: stopped\n");
    return 0;
}
