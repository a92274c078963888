// A paid purchase across a kill: the runner buys a package, the store takes the
// payment, and the runner is killed before the server's verdict; started again
// on the same data folder it sends the purchase again, is credited once and
// consumes it once, and a third start changes nothing.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "logic/Game.h"
#include "support/TempDir.h"
#include "support/refserver/RefReplies.h"
#include "support/refserver/RefServer.h"

extern char** environ;

namespace shoptest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testsupport::RefReplies;

constexpr std::chrono::seconds kRunWait(90);
const std::string kSmall = "kzq.quorvane.ref.small";
constexpr int64_t kSmallCoins = 250000;

// The runner as a child process: its standard output read line by line, its
// log kept in a file.
class Runner {
public:
    Runner(const std::vector<std::string>& args, const std::string& logFile) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> argv = {QUORVANE_RUNNER};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& arg : argv) raw.push_back(arg.data());
        raw.push_back(nullptr);
        if (posix_spawn(&pid_, QUORVANE_RUNNER, &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Runner() {
        if (pid_ > 0) kill();
        if (out_ >= 0) ::close(out_);
    }
    bool started() const { return pid_ > 0; }

    // Reads lines until one holds text; false when the output ends or the wait runs out.
    bool waitForLine(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + kRunWait;
        while (std::chrono::steady_clock::now() < until) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                const std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                lines.push_back(line);
                if (line.find(text) != std::string::npos) return true;
                continue;
            }
            if (!readSome()) return false;
        }
        return false;
    }
    // Reads everything until the runner ends; its exit status, or -1 (also
    // when it had to be killed after the wait).
    int finish() {
        const auto until = std::chrono::steady_clock::now() + kRunWait;
        while (readSome()) {
            if (std::chrono::steady_clock::now() > until) {
                kill();
                return -1;
            }
        }
        if (!buffer_.empty()) lines.push_back(buffer_);
        buffer_.clear();
        int status = 0;
        if (::waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Kills it at once, as the phone kills an app.
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool said(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    bool readSome() {
        // The output ends when the runner does: the pipe's only writer closes.
        pollfd fd{out_, POLLIN, 0};
        if (::poll(&fd, 1, 1000) == 0) return true;
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// What the stand-in store keeps in the data folder: owned purchases, consumed orders.
std::vector<std::string> storeLines(const std::string& dataDir, const char* file) {
    std::vector<std::string> lines;
    kzq::CommonUtils::readLinesFromFile(dataDir + "/googleiab/" + file, [&lines](std::string& line) {
        if (line.rfind("next\t", 0) != 0) lines.push_back(line);
        return true;
    });
    return lines;
}

int64_t savedCoins(const std::string& dataDir) {
    Game* game = Game::getInstance();
    game->coins = -1;
    kzq::CommonUtils::loadObjectFromFile(dataDir + "/files/save.data", *game, kzq::settings::kSaveFileKey,
                                         kzq::settings::kSaveFileOffset, kzq::settings::kSaveFileMask, false);
    return game->coins;
}

TEST(RestartTest, ARunnerKilledAfterThePaymentIsCreditedOnceAndConsumesOnceWhenStartedAgain) {
    testsupport::TempDir data;
    testsupport::RefServer server;
    ASSERT_TRUE(server.ok()) << server.problem();
    Json::Value tuning = server.tuning();
    tuning["discountPercents"] = Json::Value(Json::objectValue);
    server.setTuning(tuning);
    // The first verdict is held until the runner that asked is gone.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    server.setVerdict([&](const Json::Value& request) {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait_for(lock, kRunWait, [&release] { return release; });
        return std::vector<Json::Value>{RefReplies::verdict(request, 0)};
    });
    const std::vector<std::string> common = {"--data-dir",        data.path(), "--gateway",
                                             server.gatewayUrl(), "--spins",   "0"};
    std::vector<std::string> buying = common;
    buying.insert(buying.end(), {"--buy", kSmall});

    {
        Runner first(buying, data.file("first.log"));
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(first.waitForLine("paid as")) << testsupport::slurp(data.file("first.log"));
        // Killed while the server holds the verify request.
        const auto until = std::chrono::steady_clock::now() + kRunWait;
        while (server.count("logic", RefReplies::kGooglePlayVerifyRequest) == 0 &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        first.kill();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    server.setVerdict(
        [](const Json::Value& request) { return std::vector<Json::Value>{RefReplies::verdict(request, 0)}; });
    ASSERT_THAT(storeLines(data.path(), "owned.txt"), SizeIs(1));  // paid, not consumed
    EXPECT_THAT(storeLines(data.path(), "consumed.txt"), IsEmpty());
    ASSERT_EQ(server.count("logic", RefReplies::kGooglePlayVerifyRequest), 1u);
    const std::string orderId = server.requests().back().message["orderId"].asString();

    Runner second(common, data.file("second.log"));
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.finish(), 0) << testsupport::slurp(data.file("second.log"));
    EXPECT_TRUE(second.said("kept from an earlier run as " + orderId));
    EXPECT_TRUE(second.said("credited 2500.00 coins"));
    EXPECT_TRUE(second.said(orderId + " consumed at the store"));
    EXPECT_THAT(storeLines(data.path(), "owned.txt"), IsEmpty());
    EXPECT_THAT(storeLines(data.path(), "consumed.txt"), ElementsAre(orderId));
    EXPECT_EQ(savedCoins(data.path()), Game::kNewPlayerCoins + kSmallCoins);
    EXPECT_EQ(server.count("logic", RefReplies::kGooglePlayVerifyRequest), 2u);

    Runner third(common, data.file("third.log"));
    ASSERT_TRUE(third.started());
    EXPECT_EQ(third.finish(), 0);
    EXPECT_FALSE(third.said("credited"));
    EXPECT_THAT(storeLines(data.path(), "consumed.txt"), ElementsAre(orderId));
    EXPECT_EQ(savedCoins(data.path()), Game::kNewPlayerCoins + kSmallCoins);
    EXPECT_EQ(server.count("logic", RefReplies::kGooglePlayVerifyRequest), 2u);
}

}  // namespace
}  // namespace shoptest
