// Sharing, local notifications, the leaderboard and the quit dialog against the
// app's Java classes: every bridge function reaches its Java method, the natives
// are exported and bound, and their events reach the game thread while the Java
// thread that made them waits.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/Image.h"
#include "engine/platform/Application.h"
#include "kzq/android/AndroidUMengShareHelper.h"
#include "kzq/android/LocalNotificationBridge.h"
#include "kzq/android/QuitDialogBridge.h"
#include "kzq/android/QuitDialogEventMan.h"
#include "kzq/android/UMengShareBridge.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/LocalNotification.h"
#include "kzq/platform/UMengShareHelper.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Checks each outgoing call by the Java side's record and each incoming one by a listener object.
// ShareListener counts share events and QuitApp stands in for the game that must save before
// quitting; both note the thread they were called on. Java threads only queue their events, so
// nothing reaches these objects until a test runs drainUntil on its own thread, which the fixture
// has recorded as the game thread. Answers set with setAnswer decide what the Java side replies
// and must be set before the call they are meant for.
constexpr const char* kUMengShare = "kzq/umengshare/UMengShare";
constexpr const char* kLocalNotification = "kzq/localnotif/LocalNotification";
constexpr const char* kQuitDialog = "kzq/utils/QuitDialog";

// Repeated calls to one method fold into one name, which suits the question of whether a method
// was reached at all.
std::set<std::string> namesOf(const std::vector<RecordedCall>& calls) {
    std::set<std::string> names;
    for (const RecordedCall& call : calls) names.insert(call.name);
    return names;
}

std::set<std::string> declaredBy(std::initializer_list<const char*> classes) {
    std::set<std::string> names;
    for (const char* javaClass : classes) {
        const std::vector<std::string> declared = callNamesOf(javaClass);
        // A class for which no names are found would add nothing to the set and let the comparison
        // pass without checking it. The check is non-fatal because gtest's ASSERT macros need a
        // function that returns void.
        EXPECT_FALSE(declared.empty()) << javaClass;
        names.insert(declared.begin(), declared.end());
    }
    return names;
}

// Counts the shares that reached a listener, on which thread.
class ShareListener {
public:
    // Registers with the singleton helper under this object's address; the destructor removes it,
    // so a share event that comes after the test does not call a dead listener.
    ShareListener() {
        kzq::UMengShareHelper::getInstance()->addEventListener(kzq::kEventTypeShareSuccess, this,
                                                               &ShareListener::onShare);
    }
    ~ShareListener() { kzq::UMengShareHelper::getInstance()->removeAllForListener(this); }
    void onShare(kzq::WEvent*) {
        ++shares;
        // Latches to false on the first share from a wrong thread. As it starts true, it has to be
        // read together with the count.
        onGameThread = onGameThread && kzq::Thread::isInMainThread();
    }
    int shares = 0;
    bool onGameThread = true;
};

// The application whose enter-background handler the quit confirmation runs.
class QuitApp final : public engine::Application {
public:
    bool onLaunched() override { return true; }
    void onEnterBackground() override {
        // Both flags are written before the counter goes up, so whoever sees saves at 1 also finds
        // them filled in.
        onGameThread = kzq::Thread::isInMainThread();
        // What the Java side had done by the time the game saved.
        finishedBeforeSave = !recordedCalls("QuitDialog.finish").empty();
        ++saves;
    }
    void onEnterForeground() override {}
    // Atomic, so the count can be read correctly whichever thread ran the handler, including the
    // wrong one that onGameThread is there to reveal.
    std::atomic<int> saves{0};
    // This flag and the next start at their failing values, so a handler that never ran cannot
    // pass for one that ran correctly.
    bool onGameThread = false;
    bool finishedBeforeSave = true;
};

class SharingBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Must come before any drain: the listeners ask isInMainThread, which needs this thread's
        // id on record.
        kzq::Thread::recordMainThreadId();
    }
};

TEST_F(SharingBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    ShareListener listener;
    // Constructing the application is enough for the quit confirmation to find it; the test hands
    // it to no one.
    QuitApp app;
    // Set before the dialog is shown, since the reply is given as a result of showing it.
    setAnswer("quitdialog.answer", "confirm");
    EXPECT_TRUE(kzq_android_umeng_init("key", {1}, {{1, "id"}}));
    kzq_android_umeng_share("nocoin", "text", "market://details?id=kzq.quorvane", "");
    kzq_android_localnotif_scheduleNotification(1, 2, "a", "b", "c", 1800);
    kzq_android_localnotif_cancelAllNotifications();
    kzq_android_quitdialog_init("t", "m", "y", "n", true);
    kzq_android_quitdialog_show();

    // Read before the drain on purpose. The confirmed dialog records QuitDialog.finish once the
    // game thread has saved, and that extra name would break the equality below.
    std::set<std::string> reached = namesOf(recordedCalls());
    EXPECT_EQ(reached, declaredBy({kUMengShare, kLocalNotification, kQuitDialog}));

    EXPECT_THAT(nativeNamesOf(kUMengShare), ElementsAre("Java_kzq_umengshare_UMengShare_onShareSuccess"));
    // Notifications go one way, from the game to Java, so this class has no native to export and
    // is left out of the symbol loop below.
    EXPECT_THAT(nativeNamesOf(kLocalNotification), IsEmpty());
    EXPECT_THAT(nativeNamesOf(kQuitDialog), ElementsAre("Java_kzq_utils_QuitDialog_applicationWillQuit"));
    for (const char* javaClass : {kUMengShare, kQuitDialog}) {
        for (const std::string& name : nativeNamesOf(javaClass)) {
            EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
        }
    }
    // The share and the quit confirmation arrive independently; waiting for both counts makes
    // their order irrelevant.
    ASSERT_TRUE(drainUntil([&] { return listener.shares == 1 && app.saves == 1; }));
    EXPECT_TRUE(listener.onGameThread);
    EXPECT_THAT(recordedCalls("UMengShare.unbound"), IsEmpty());
    EXPECT_THAT(recordedCalls("QuitDialog.unbound"), IsEmpty());
}

TEST_F(SharingBridge, TheShareSetUpPassesPlatformsInOrderAndAppIdsByPlatform) {
    // The platform list keeps its order and its duplicate 7. The ids are given as 3 then -1 but
    // are recorded by ascending key, so -1 comes first.
    EXPECT_TRUE(kzq_android_umeng_init("app key \xE2\x9C\x93", {7, 3, 7}, {{3, "wx-id"}, {-1, "neg \xC3\xA9"}}));
    // Empty input still makes a call, with an empty string, list and map in place of nulls.
    EXPECT_TRUE(kzq_android_umeng_init("", {}, {}));
    setAnswer("umengshare.initResult", "false");
    // The Java side's refusal comes back as the return value, yet the call itself is recorded like
    // the two before it.
    EXPECT_FALSE(kzq_android_umeng_init("k", {1}, {}));
    EXPECT_THAT(
        recordedCalls(),
        ElementsAre(
            RecordedCall{"UMengShare.init", {"app key \xE2\x9C\x93", "[7, 3, 7]", "{-1=neg \xC3\xA9, 3=wx-id}"}},
            RecordedCall{"UMengShare.init", {"", "[]", "{}"}}, RecordedCall{"UMengShare.init", {"k", "[1]", "{}"}}));
}

// Only a started service shares; the front end keeps the Java side's answer.
TEST_F(SharingBridge, ShareIsANoOpUntilTheServiceStarted) {
    kzq::UMengShareHelper* share = kzq::UMengShareHelper::getInstance();
    // First of three silent attempts: here init has not been called, and further down it has been
    // called and refused.
    share->share("nocoin", "text", "url");
    setAnswer("umengshare.initResult", "false");
    EXPECT_FALSE(share->init(1, "key", {1}, {}, {{1, "secret"}}));
    share->share("nocoin", "text", "url");
    // The like page depends on the started service too, although it goes through Utils.openURL and
    // not through the share class.
    share->likeFacebook("fb://page", "https://localhost/page");
    EXPECT_THAT(recordedCalls("UMengShare.share"), IsEmpty());
    EXPECT_THAT(recordedCalls("Utils.openURL"), IsEmpty());

    // A refused init is not final; the same arguments succeed once the Java side agrees.
    setAnswer("umengshare.initResult", "true");
    EXPECT_TRUE(share->init(1, "key", {1}, {}, {{1, "secret"}}));
    EXPECT_TRUE(share->isEnabled());
    share->share("nocoin", "Play \xF0\x9F\x8E\xB0", "market://details?id=kzq.quorvane");
    // The fourth argument is the picture path, empty for a share without an image.
    EXPECT_THAT(recordedCalls("UMengShare.share"),
                ElementsAre(RecordedCall{"UMengShare.share",
                                         {"nocoin", "Play \xF0\x9F\x8E\xB0", "market://details?id=kzq.quorvane", ""}}));
    // The secrets stay on this side.
    for (const RecordedCall& call : recordedCalls()) {
        // Searches every argument recorded so far, both init calls included, for the word used as
        // the secret's value.
        for (const std::string& arg : call.args) EXPECT_EQ(arg.find("secret"), std::string::npos) << call;
    }
    // The like page falls back only when the first link does not open.
    setAnswer("device.openURLResult", "false");
    share->likeFacebook("fb://page", "https://localhost/page");
    setAnswer("device.openURLResult", "true");
    share->likeFacebook("fb://page", "https://localhost/page");
    EXPECT_THAT(recordedCalls("Utils.openURL"), ElementsAre(RecordedCall{"Utils.openURL", {"fb://page"}},
                                                            RecordedCall{"Utils.openURL", {"https://localhost/page"}},
                                                            RecordedCall{"Utils.openURL", {"fb://page"}}));
}

TEST_F(SharingBridge, ASnapshotIsSavedForTheJavaSideAndAFailedOneSendsNoStalePicture) {
    kzq::AndroidUMengShareHelper* share = kzq::AndroidUMengShareHelper::getInstance();
    const std::string path = kzq::AndroidUMengShareHelper::snapshotPath();
    // Fatal, because the test goes on to read this file and to check that it was removed, which
    // makes sense only inside the test's data directory.
    ASSERT_EQ(path, testsupport::JvmEnvironment::dataDir() + "/cache/.tmp/snapshot.jpg");

    engine::Image red;
    ASSERT_TRUE(red.initWithColor(8, 6, 255, 0, 0, 128));
    // The image is passed by pointer and stays the test's own; what Java receives is the path of
    // the saved file.
    share->share("levelup", "text", "url", &red);
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(path));
    EXPECT_EQ(saved.getFormat(), engine::Image::Format::JPEG);
    EXPECT_EQ(saved.getWidth(), 8);
    EXPECT_EQ(saved.getHeight(), 6);
    EXPECT_FALSE(red.isEmpty());  // still the caller's

    // An image that cannot be saved: the old picture is gone, and no path goes.
    const engine::Image nothing;
    // The share still goes out when the picture cannot be saved, but with an empty path, so the
    // first share's picture cannot be attached to it.
    share->share("levelup", "text", "url", &nothing);
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(path));
    share->share("nocoin", "text", "url", nullptr);
    const std::vector<RecordedCall> calls = recordedCalls("UMengShare.share");
    // Fatal, as the three entries are indexed right after it.
    ASSERT_THAT(calls, SizeIs(3));
    EXPECT_EQ(calls[0].args.back(), path);
    EXPECT_EQ(calls[1].args.back(), "");
    EXPECT_EQ(calls[2].args.back(), "");
}

TEST_F(SharingBridge, SharesAnsweredOnAJavaThreadReachTheGameThreadAndABackedOutShareNone) {
    ShareListener listener;
    kzq_android_umeng_share("nocoin", "t", "u", "");
    // Gives the Java thread time to deliver, so the zero below shows an event waiting in the queue
    // and not one still on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(listener.shares, 0);  // waiting for the game thread's drain
    ASSERT_TRUE(drainUntil([&] { return listener.shares == 1; }));
    EXPECT_TRUE(listener.onGameThread);
    setAnswer("umengshare.shareResult", "cancel");
    kzq_android_umeng_share("nocoin", "t", "u", "");
    // A success after the backed-out share gives the drain something to wait for. The expected
    // total is 2: one from before, none for the cancel, one for this.
    setAnswer("umengshare.shareResult", "success");
    kzq_android_umeng_share("nocoin", "t", "u", "");
    ASSERT_TRUE(drainUntil([&] { return listener.shares == 2; }));
    EXPECT_EQ(listener.shares, 2);
}

TEST_F(SharingBridge, NotificationsCarryTheirIdsTextsAndLongDelaysAndTheIconIsAskedOnce) {
    setAnswer("device.iconId", "2130837505");
    // 30 days of 86400 seconds plus 1800 make 2593800, the last argument recorded below. The id,
    // given last here, is first on the Java side.
    kzq::LocalNotification::scheduleAndroidNotification(int64_t{30} * 86400 + 1800, "Quorvane", "Quorvane",
                                                        "Your bonus \xE2\x9C\xA8", 12);
    // A changed icon that must not show up: the second notification still carries 2130837505,
    // because the icon was asked for once and kept.
    setAnswer("device.iconId", "7");
    // Two to the power 33 is 8589934592, beyond 32 bits, so a delay narrowed to an int on its way
    // would come out wrong. The null text arrives as an empty string.
    kzq::LocalNotification::scheduleAndroidNotification(int64_t{1} << 33, nullptr, "", "m", 1);
    kzq::LocalNotification::scheduleIOSNotification(60, "t", "a", 1, "s");  // not this platform's
    kzq::LocalNotification::onAppDidBecomeActive();
    EXPECT_THAT(recordedCalls("Utils.getIconId"), SizeIs(1));
    EXPECT_THAT(
        recordedCalls("LocalNotification.scheduleNotification"),
        ElementsAre(
            RecordedCall{"LocalNotification.scheduleNotification",
                         {"12", "2130837505", "Quorvane", "Quorvane", "Your bonus \xE2\x9C\xA8", "2593800"}},
            RecordedCall{"LocalNotification.scheduleNotification", {"1", "2130837505", "", "", "m", "8589934592"}}));
    // One cancel for the whole sequence: scheduling a second notification does not clear the
    // first.
    EXPECT_THAT(recordedCalls("LocalNotification.cancelAllNotifications"), SizeIs(1));
}

TEST_F(SharingBridge, TheLeaderboardReachesNoJavaSideEnabledOrNot) {
    kzq::LeaderboardHelper* board = kzq::LeaderboardHelper::getInstance();
    for (const bool on : {false, true}) {
        board->enable(on);
        EXPECT_EQ(board->isEnabled(), on);
        board->authenticateLocalPlayer();
        // Two to the power 40, a score that does not fit in 32 bits.
        board->submitScore("kzq.quorvane.leaderboard.rich", int64_t{1} << 40);
        board->reportAchievement("a", 50.0f);
        board->resetAchievements();
        board->showLeaderboard();
        board->showLeaderboardWithCategory("kzq.quorvane.leaderboard.level", 2);
        board->showAchievements();
    }
    // Covers both rounds at once, since the record is not cleared between them.
    EXPECT_THAT(recordedCalls(), IsEmpty());
}

// The confirmation blocks the dialog's Java thread until the game thread has
// run the application's going-to-the-background work; only then does the app end.
TEST_F(SharingBridge, QuittingSavesOnTheGameThreadWhileTheDialogWaits) {
    QuitApp app;
    // Shown without an answer first, so that the single save counted at the end also proves this
    // showing caused none.
    kzq_android_quitdialog_show();  // not confirmed: nothing reaches the game
    setAnswer("quitdialog.answer", "confirm");
    kzq_android_quitdialog_show();
    // Leaves the dialog's thread time to get as far as it can without the game thread. The two
    // checks below then show it waiting: no save yet, and no finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(app.saves, 0);
    EXPECT_THAT(recordedCalls("QuitDialog.finish"), IsEmpty());
    // Waits for finish and not for the save, since finish is the last step and implies that the
    // waiting thread was let go.
    ASSERT_TRUE(drainUntil([&] { return !recordedCalls("QuitDialog.finish").empty(); }));
    EXPECT_EQ(app.saves, 1);
    EXPECT_TRUE(app.onGameThread);
    // The application looked at the record while saving, so this proves the order of the two steps
    // and not just that both took place.
    EXPECT_FALSE(app.finishedBeforeSave);
    // The listener for the quit event is still registered after the event has been handled.
    EXPECT_TRUE(QuitDialogEventMan::getInstance()->hasEventListener(kEventTypeApplicationWillQuit));
}

}  // namespace
}  // namespace bridgetests
