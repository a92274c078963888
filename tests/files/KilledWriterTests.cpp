#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kzq/core/BackgroundSaver.h"
#include "kzq/core/CommonUtils.h"
#include "support/TempDir.h"

namespace {

using kzq::CommonUtils;

const std::string kKey = "killed writer key";
constexpr unsigned char kOffset = 0x11;
constexpr unsigned char kMask = 0x5C;
constexpr int kRounds = 12;

// How the child saves: straight to the file, or through the background writer
// (hands the payloads over and, every few, saves one at once beside it).
enum class SaveRoute { kDirect, kBackground };

// A child that saves the two payloads in turn until it is killed. It tells the
// parent through the pipe once its first save is on disk.
class Writer {
public:
    Writer(const std::string& path, const std::string (&payloads)[2], bool compress, SaveRoute route) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            if (route == SaveRoute::kBackground) saveInTheBackground(path, payloads, compress, fds[1]);
            for (unsigned long n = 0;; ++n) {
                if (!CommonUtils::saveDataToFile(path, payloads[n % 2], kKey, kOffset, kMask, compress)) _exit(3);
                if (n == 0 && ::write(fds[1], "s", 1) != 1) _exit(4);
            }
        }
        ::close(fds[1]);
        char started = 0;
        started_ = pid_ > 0 && ::read(fds[0], &started, 1) == 1;
        ::close(fds[0]);
    }
    ~Writer() { killAndReap(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool started() const { return started_; }
    // SIGKILL, then the exit status; true when the kill is what ended it.
    bool killAndReap() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        const pid_t reaped = ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return reaped > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] static void saveInTheBackground(const std::string& path, const std::string (&payloads)[2],
                                                 bool compress, int started) {
        kzq::BackgroundSaver saver;
        kzq::BackgroundSaver::Envelope envelope;
        envelope.key = kKey;
        envelope.offset = kOffset;
        envelope.mask = kMask;
        envelope.compress = compress;
        for (unsigned long n = 0;; ++n) {
            const std::string& payload = payloads[n % 2];
            if (n % 7 == 6) {
                if (!saver.saveNow(path, payload, envelope)) _exit(3);
            } else {
                saver.post(path, payload, envelope);
            }
            if (n == 0) {
                saver.flush();
                if (::write(started, "s", 1) != 1) _exit(4);
            }
            // Hand-overs come faster than writes: most are replaced unwritten.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    pid_t pid_ = -1;
    bool started_ = false;
};

// Kills the writer at random moments, kRounds times; the file must decode to
// one of the two payloads every time.
void killDuringSaves(SaveRoute route) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.data");
    // Sizes chosen so one save takes a while and a kill lands inside writes.
    const std::string payloads[2] = {testsupport::recordLikeBytes(600000, 1), testsupport::recordLikeBytes(450000, 2)};
    std::mt19937 moments(20240331u);
    std::uniform_int_distribution<int> microseconds(0, 30000);
    int seen[2] = {0, 0};
    for (int round = 0; round < kRounds; ++round) {
        const bool compress = round % 3 == 2;
        {
            Writer writer(path, payloads, compress, route);
            ASSERT_TRUE(writer.started()) << "round " << round;
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds(moments)));
            ASSERT_TRUE(writer.killAndReap()) << "the writer stopped by itself in round " << round;
        }
        std::string loaded;
        ASSERT_TRUE(CommonUtils::loadDataFromFile(path, loaded, kKey, kOffset, kMask, compress)) << "round " << round;
        const bool first = loaded == payloads[0];
        ASSERT_TRUE(first || loaded == payloads[1]) << "round " << round << ": a mix of two saves";
        ++seen[first ? 0 : 1];
    }
    EXPECT_GT(seen[0] + seen[1], 0);

    // Whatever temporaries the kills left stay hidden: a directory walk sees
    // only the save, and a fresh save and load work as before.
    std::vector<std::string> files;
    EXPECT_TRUE(CommonUtils::traverseDir(dir.path(), files));
    EXPECT_EQ(files, std::vector<std::string>{path});
    // The next start clears them away.
    CommonUtils::removeStaleTempFiles(path);
    EXPECT_EQ(testsupport::TempDir::namesIn(dir.path()), std::vector<std::string>{"save.data"});
    ASSERT_TRUE(CommonUtils::saveDataToFile(path, "after the kills", kKey, kOffset, kMask, false));
    std::string loaded;
    ASSERT_TRUE(CommonUtils::loadDataFromFile(path, loaded, kKey, kOffset, kMask, false));
    EXPECT_EQ(loaded, "after the kills");
}

TEST(KilledWriterTest, KilledSavesLeaveOldOrNewFileThatAlwaysDecodes) { killDuringSaves(SaveRoute::kDirect); }

TEST(KilledWriterTest, KilledBackgroundWriterLeavesOldOrNewFileThatAlwaysDecodes) {
    killDuringSaves(SaveRoute::kBackground);
}

}  // namespace
