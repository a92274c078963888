// Facebook against the app's Java classes: every bridge function reaches its
// Java method, the natives are exported and bound, and the request queue,
// answered on the account's Java thread, runs on the game thread in its order
// under permission logins, successes, failures and cancels, with the request
// arguments and shared pictures as the Java side receives them.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/Image.h"
#include "engine/base/Director.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/android/FacebookBridge.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FBGetInvitableFriendsReq.h"
#include "kzq/platform/FBGetSelfInfoReq.h"
#include "kzq/platform/FBLoginReq.h"
#include "kzq/platform/FBReqEvent.h"
#include "kzq/platform/FBReqQueue.h"
#include "kzq/platform/FBSendGameRequestReq.h"
#include "kzq/platform/FBShareByGraphReq.h"
#include "kzq/platform/FBShareImageByDialogReq.h"
#include "kzq/platform/FBShareLinkByDialogReq.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using kzq::FBConnectHelper;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Runs Facebook requests from FBConnectHelper through the request queue to Java and back. Answers
// set under "facebook." keys decide how Java responds, and Outcomes writes down each result as the
// queue reports it. Since Java answers on another thread, a test places its requests, adds
// listeners, and only then drains the game thread until the expected number of results is in.
// After that it compares the order of the results and the recorded Java calls. The queue is one
// instance shared by the whole process, so the fixture empties it after each test.
constexpr const char* kFacebookSDK = "kzq/facebook/FacebookSDK";
constexpr const char* kFacebookConnect = "kzq/facebook/FacebookConnect";
// Set as "facebook.granted", this covers what the ordinary requests need, so they go out without a
// login in front. A graph share still needs one more permission.
constexpr const char* kDefaultGranted = "public_profile,email,user_friends";
constexpr const char* kProfileJson =
    R"({"id":"4","name":"Zo\u00eb","gender":"male","email":"z@localhost","picture":{"data":{"url":"p.jpg"}}})";

// The outcomes of the requests the test placed, in the order they came.
class Outcomes {
public:
    // Listens for both ways a request can end. The name is captured by value because the listeners
    // run long after the caller's string is gone. They also hold this object's address, so it must
    // outlive the requests it watches.
    void watch(kzq::FBReq* req, const std::string& name) {
        req->addEventListener(kzq::kEventTypeFBReqSuccess, this, [this, name](kzq::WEvent* event) {
            const auto* outcome = static_cast<kzq::FBReqEvent*>(event);
            // The cast gives null for a result of another type or for none at all, so a login or a
            // share passes through and only its name is noted. The profile is copied so that it
            // can be read after the event.
            if (const auto* profile = dynamic_cast<const kzq::FBSelfInfoRes*>(outcome->result)) {
                this->profile = *profile;
            }
            if (const auto* sent = dynamic_cast<const kzq::FBSendGameRequestRes*>(outcome->result)) {
                requestId = sent->requestId;
            }
            note(name + " ok");
        });
        req->addEventListener(kzq::kEventTypeFBReqFailed, this, [this, name](kzq::WEvent* event) {
            // Failure and cancellation arrive as the same event type and differ only in this flag.
            note(name + (static_cast<kzq::FBReqEvent*>(event)->cancelled ? " cancelled" : " failed"));
        });
    }
    // The placed request's login, once it has been placed in front of it.
    void watchLogin() {
        const auto* login = dynamic_cast<const kzq::FBLoginReq*>(kzq::FBReqQueue::getInstance()->getCurrentReq());
        // A failed ASSERT returns from this helper only; the calling test goes on and would then
        // wait for a login result that was not being watched.
        ASSERT_NE(login, nullptr);
        // The queue hands out its current request as const, while adding a listener changes it.
        watch(const_cast<kzq::FBLoginReq*>(login), "login");
    }
    // The count covers everything noted since the list was last empty, not just new results. With
    // >= an unexpected extra result does not block the wait; it shows up in the comparison of
    // names that follows.
    bool awaitCount(size_t count) {
        return drainUntil([&] { return names.size() >= count; });
    }

    // One entry per result: the watched name followed by " ok", " failed" or " cancelled".
    std::vector<std::string> names;
    kzq::FBSelfInfoRes profile;
    std::string requestId;
    // Goes to false with the first result heard on another thread and cannot return to true, so
    // one check at the end covers them all.
    bool onGameThread = true;

private:
    void note(const std::string& name) {
        names.push_back(name);
        onGameThread = onGameThread && kzq::Thread::isInMainThread();
    }
};

// Drops the arguments but keeps order and repeats, for tests that care only about the sequence of
// Java calls.
std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const RecordedCall& call : recordedCalls()) names.push_back(call.name);
    return names;
}

// Gives each test the shared helper and an Outcomes of its own.
class FacebookBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Makes the test's own thread the main thread that isInMainThread compares with; Outcomes
        // relies on it.
        kzq::Thread::recordMainThreadId();
    }
    // Runs while outcomes still exists, so no request is left in the shared queue with a listener
    // pointing to a destroyed object. Tests that leave a request unanswered would otherwise also
    // block the next test's requests.
    void TearDown() override { kzq::FBReqQueue::getInstance()->clearReqs(true); }

    FBConnectHelper* facebook = FBConnectHelper::getInstance();
    Outcomes outcomes;
};

TEST_F(FacebookBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    setAnswer("facebook.getInvitableFriends", "failed");
    setAnswer("facebook.shareLinkByDialog", "cancel");
    // Nothing granted yet: the first request logs in first.
    outcomes.watch(facebook->getSelfInfo(), "profile");
    outcomes.watchLogin();
    outcomes.watch(facebook->getInvitableFriends(nullptr, 5), "friends");
    outcomes.watch(facebook->shareByDialog(FBConnectHelper::ShareLinkByDialog{}), "link");
    // Four results: the login that was put in front, and the three requests.
    ASSERT_TRUE(outcomes.awaitCount(4));
    EXPECT_THAT(outcomes.names, ElementsAre("login ok", "profile ok", "friends failed", "link cancelled"));

    // The calls below go straight to the bridge without a request in the queue, so Java is told to
    // send no answer that nothing is waiting for.
    for (const char* method : {"gameRequest", "shareImageByDialog", "shareContentByGraph"}) {
        setAnswer(std::string("facebook.") + method, "never");
    }
    kzq_android_fb_sdk_init("app-id");
    kzq_android_fb_sdk_isFBAppInstalled();
    kzq_android_fb_connect_init();
    kzq_android_fb_connect_hasLoggedIn();
    kzq_android_fb_connect_getSelfId();
    kzq_android_fb_connect_gameRequest({"1"}, "t", "m", "d", 0);
    kzq_android_fb_connect_shareImageByDialog(FBConnectHelper::ShareImageByDialog{});
    kzq_android_fb_connect_shareContentByGraph(FBConnectHelper::ShareContentByGraph{});
    kzq_android_fb_connect_logout();

    std::set<std::string> reached;
    for (const std::string& name : callNames()) {
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        if (name.rfind("Facebook", 0) == 0) reached.insert(name);  // not the temporary directory's
    }
    std::vector<std::string> declared = callNamesOf(kFacebookSDK);
    const std::vector<std::string> connect = callNamesOf(kFacebookConnect);
    declared.insert(declared.end(), connect.begin(), connect.end());
    EXPECT_EQ(reached, std::set<std::string>(declared.begin(), declared.end()));
    // Fourteen methods: five reached by the queued requests above, namely the permission check,
    // the login and the three requests, and nine by the direct calls.
    EXPECT_THAT(declared, SizeIs(14));

    const std::vector<std::string> natives = nativeNamesOf(kFacebookConnect);
    EXPECT_THAT(natives, ElementsAre("Java_kzq_facebook_FacebookConnect_onReqCancel",
                                     "Java_kzq_facebook_FacebookConnect_onReqFailed",
                                     "Java_kzq_facebook_FacebookConnect_onReqSuccess"));
    // The VM binds a native by looking up its exported Java_... name. dlsym searches the symbols
    // visible in the whole process, so a function that is compiled in but hidden would fail here.
    for (const std::string& name : natives) EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
    EXPECT_THAT(nativeNamesOf(kFacebookSDK), IsEmpty());
    EXPECT_THAT(recordedCalls("FacebookConnect.unbound"), IsEmpty());
}

TEST_F(FacebookBridge, TheSdkStartPassesTheAppIdAndKeepsWhetherTheAppIsInstalled) {
    // The installed flag follows the answer present at each start, so the second start must
    // replace the value from the first. The start itself returns true in both cases: a missing
    // Facebook app is not a failed start.
    for (const char* installed : {"true", "false"}) {
        setAnswer("facebook.appInstalled", installed);
        EXPECT_TRUE(facebook->initFBSDK("1234567890 \xC3\xA9"));
        EXPECT_EQ(facebook->isFBAppInstalled(), std::string(installed) == "true");
    }
    EXPECT_THAT(recordedCalls("FacebookSDK.init"),
                ElementsAre(RecordedCall{"FacebookSDK.init", {"1234567890 \xC3\xA9"}},
                            RecordedCall{"FacebookSDK.init", {"1234567890 \xC3\xA9"}}));
}

// Answers come on the account's Java thread; the queue hears them only on the
// game thread's drain, one request at a time, in order.
TEST_F(FacebookBridge, TheQueueGoesInOrderOnTheGameThreadUnderLoginSuccessFailureAndCancel) {
    // Sets up one success with a profile, one failure, one cancel and one success with a request
    // id. Each request must end in its own way without stopping those behind it.
    setAnswer("facebook.getSelfInfo.json", kProfileJson);
    setAnswer("facebook.getInvitableFriends", "failed");
    setAnswer("facebook.shareLinkByDialog", "cancel");
    setAnswer("facebook.gameRequest.json", R"({"requestId":"r-1","recipients":["7"]})");
    outcomes.watch(facebook->getSelfInfo(), "profile");
    outcomes.watchLogin();
    outcomes.watch(facebook->getInvitableFriends(nullptr, 5), "friends");
    outcomes.watch(facebook->shareByDialog(FBConnectHelper::ShareLinkByDialog{}), "link");
    outcomes.watch(facebook->sendGameRequests({"7"}, "m", 1, "t", "d"), "request");

    // The login's answer waits on its Java thread until the game thread drains.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The pause gives Java time to answer, yet nothing has been noted, because results are
    // delivered only when the game thread drains.
    EXPECT_THAT(outcomes.names, IsEmpty());
    EXPECT_NE(dynamic_cast<const kzq::FBLoginReq*>(kzq::FBReqQueue::getInstance()->getCurrentReq()), nullptr);
    // The login is the current request and is not counted, so all four placed requests are still
    // pending, including the first.
    EXPECT_EQ(kzq::FBReqQueue::getInstance()->getPendingCount(), 4u);

    // One login and four requests make five results.
    ASSERT_TRUE(outcomes.awaitCount(5));
    EXPECT_THAT(outcomes.names,
                ElementsAre("login ok", "profile ok", "friends failed", "link cancelled", "request ok"));
    EXPECT_TRUE(outcomes.onGameThread);
    EXPECT_EQ(outcomes.profile.id, "4");
    EXPECT_EQ(outcomes.profile.name, "Zo\xC3\xAB");
    EXPECT_TRUE(outcomes.profile.male);
    EXPECT_EQ(outcomes.profile.pictureUrl, "p.jpg");
    EXPECT_EQ(outcomes.requestId, "r-1");
    // Permissions are checked again whenever a request comes up. The first check finds nothing
    // granted and leads to the login, after which the same request is checked once more: five
    // checks for four requests, but a single login.
    EXPECT_THAT(callNames(), ElementsAre("FacebookConnect.checkPermission", "FacebookConnect.login",
                                         "FacebookConnect.checkPermission", "FacebookConnect.getSelfInfo",
                                         "FacebookConnect.checkPermission", "FacebookConnect.getInvitableFriends",
                                         "FacebookConnect.checkPermission", "FacebookConnect.shareLinkByDialog",
                                         "FacebookConnect.checkPermission", "FacebookConnect.gameRequest"));
    // The permissions arrive in alphabetical order, not in the order of the granted list above.
    // The flag is true here and false for the publish login of a graph share.
    EXPECT_THAT(recordedCalls("FacebookConnect.login"),
                ElementsAre(RecordedCall{"FacebookConnect.login", {"[email, public_profile, user_friends]", "true"}}));
    EXPECT_EQ(kzq::FBReqQueue::getInstance()->getCurrentReq(), nullptr);
}

TEST_F(FacebookBridge, AGraphShareLogsInForThePublishPermissionFirst) {
    // The default permissions lack publish_actions, so the share still has to log in, and it asks
    // for that one permission only.
    setAnswer("facebook.granted", kDefaultGranted);
    FBConnectHelper::ShareContentByGraph story{
        "og.likes", "game", "https://localhost/g", "Title", "Text", "https://localhost/i.png", "Message \xE2\x9C\x93",
        "place"};
    outcomes.watch(facebook->shareByGraphApi(story), "story");
    outcomes.watchLogin();
    ASSERT_TRUE(outcomes.awaitCount(2));
    EXPECT_THAT(outcomes.names, ElementsAre("login ok", "story ok"));
    EXPECT_THAT(recordedCalls("FacebookConnect.login"),
                ElementsAre(RecordedCall{"FacebookConnect.login", {"[publish_actions]", "false"}}));
    // All eight fields of the story must arrive in the order in which they are declared, with the
    // check mark in the message intact.
    EXPECT_THAT(recordedCalls("FacebookConnect.shareContentByGraph"),
                ElementsAre(RecordedCall{"FacebookConnect.shareContentByGraph",
                                         {"og.likes", "game", "https://localhost/g", "Title", "Text",
                                          "https://localhost/i.png", "Message \xE2\x9C\x93", "place"}}));
}

// The player who declines or cancels the permission login is not asked again:
// the waiting request fails as cancelled (a failed login fails it plainly).
TEST_F(FacebookBridge, ADeclinedOrCancelledPermissionLoginCancelsTheWaitingRequest) {
    struct Case {
        const char* login;
        const char* outcome;
    };
    const Case cases[] = {
        {"decline", "profile cancelled"}, {"cancel", "profile cancelled"}, {"failed", "profile failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        setAnswer("facebook.login", c.login);
        // Emptied for each row, so that waiting for one result means this row's result and not one
        // left from the row before.
        outcomes.names.clear();
        // Recorded calls add up over the rows, so the login is counted as an increase. Exactly one
        // more shows that the player was asked once and not again.
        const size_t logins = recordedCalls("FacebookConnect.login").size();
        // The login itself is not watched here, so the only name noted is that of the request
        // waiting behind it.
        outcomes.watch(facebook->getSelfInfo(), "profile");
        ASSERT_TRUE(outcomes.awaitCount(1));
        EXPECT_THAT(outcomes.names, ElementsAre(c.outcome));
        EXPECT_THAT(recordedCalls("FacebookConnect.login"), SizeIs(logins + 1));
        EXPECT_EQ(kzq::FBReqQueue::getInstance()->getCurrentReq(), nullptr);
    }
    // In none of the three rows may the waiting request itself reach Java.
    EXPECT_THAT(recordedCalls("FacebookConnect.getSelfInfo"), IsEmpty());
}

// A login placed while a request is out waits for that request's answer, which
// its own request reads; nothing goes to Java twice.
TEST_F(FacebookBridge, ALoginPlacedWhileARequestIsOutWaitsForItsAnswer) {
    setAnswer("facebook.granted", kDefaultGranted);
    setAnswer("facebook.getSelfInfo.json", kProfileJson);
    outcomes.watch(facebook->getSelfInfo(), "profile");
    outcomes.watch(facebook->login(nullptr, true), "login");
    // Checked before any draining: the profile request is out and the login has not been sent. Had
    // the login gone ahead, the profile's answer could have been taken for the login's.
    EXPECT_THAT(callNames(), ElementsAre("FacebookConnect.checkPermission", "FacebookConnect.getSelfInfo"));
    ASSERT_TRUE(outcomes.awaitCount(2));
    EXPECT_THAT(outcomes.names, ElementsAre("profile ok", "login ok"));
    EXPECT_EQ(outcomes.profile.name, "Zo\xC3\xAB");
    // The login goes out without a permission check of its own, which is why only the profile
    // request has one in the list.
    EXPECT_THAT(callNames(),
                ElementsAre("FacebookConnect.checkPermission", "FacebookConnect.getSelfInfo", "FacebookConnect.login"));
}

TEST_F(FacebookBridge, ACancelOfAllAndALogoutFailEveryQueuedRequestAsCancelled) {
    setAnswer("facebook.granted", kDefaultGranted);
    // Java answers the first request by cancelling the whole queue, so the two behind it end as
    // cancelled without having been sent.
    setAnswer("facebook.getSelfInfo", "cancelAll");
    outcomes.watch(facebook->getSelfInfo(), "a");
    outcomes.watch(facebook->getInvitableFriends(nullptr, 1), "b");
    outcomes.watch(facebook->shareByDialog(FBConnectHelper::ShareLinkByDialog{}), "c");
    ASSERT_TRUE(outcomes.awaitCount(3));
    EXPECT_THAT(outcomes.names, ElementsAre("a cancelled", "b cancelled", "c cancelled"));
    EXPECT_THAT(recordedCalls("FacebookConnect.getInvitableFriends"), IsEmpty());

    // With no answer coming, "d" stays current and "e" waits behind it, so only the logout can end
    // them.
    setAnswer("facebook.getSelfInfo", "never");
    outcomes.watch(facebook->getSelfInfo(), "d");
    outcomes.watch(facebook->getSelfInfo(), "e");
    facebook->logout();
    // There is no draining between the logout and this check, so the logout has to cancel both
    // requests before it returns. The list still holds the three earlier results because it was
    // not emptied.
    EXPECT_THAT(outcomes.names, ElementsAre("a cancelled", "b cancelled", "c cancelled", "d cancelled", "e cancelled"));
    EXPECT_EQ(kzq::FBReqQueue::getInstance()->getCurrentReq(), nullptr);
    EXPECT_THAT(recordedCalls("FacebookConnect.logout"), SizeIs(1));
}

TEST_F(FacebookBridge, RequestArgumentsReachJavaInTheirOrder) {
    setAnswer("facebook.granted", kDefaultGranted);
    // A std::set sorts its entries, so Java receives "a \xC3\xA9" before "z" although they are
    // written the other way round.
    const std::set<std::string> excluded = {"z", "a \xC3\xA9"};
    outcomes.watch(facebook->getInvitableFriends(&excluded, 25), "friends");
    // No excluded set becomes an empty list, not null, and a limit of 0 is passed on as it is.
    outcomes.watch(facebook->getInvitableFriends(nullptr, 0), "all");
    // The helper's order is recipients, message, type, title, data; Java gets recipients, title,
    // message, data, type. The ids are sorted as text, so "10" comes before "9".
    outcomes.watch(facebook->sendGameRequests({"9", "10"}, "Join me", 2, "Spin", "data-1"), "request");
    FBConnectHelper::ShareLinkByDialog link;
    link.ref = "lobby";
    link.contentUrl = "https://localhost/app";
    link.contentTitle = "Title";
    link.contentDescription = "Description";
    outcomes.watch(facebook->shareByDialog(link), "link");
    // Requests go to Java one at a time, so all four must have been answered before the recorded
    // calls are complete.
    ASSERT_TRUE(outcomes.awaitCount(4));
    EXPECT_THAT(recordedCalls("FacebookConnect.getInvitableFriends"),
                ElementsAre(RecordedCall{"FacebookConnect.getInvitableFriends", {"[a \xC3\xA9, z]", "25"}},
                            RecordedCall{"FacebookConnect.getInvitableFriends", {"[]", "0"}}));
    EXPECT_THAT(
        recordedCalls("FacebookConnect.gameRequest"),
        ElementsAre(RecordedCall{"FacebookConnect.gameRequest", {"[10, 9]", "Spin", "Join me", "data-1", "2"}}));
    EXPECT_THAT(recordedCalls("FacebookConnect.shareLinkByDialog"),
                ElementsAre(RecordedCall{"FacebookConnect.shareLinkByDialog",
                                         {"https://localhost/app", "Title", "Description", "lobby"}}));
}

// Pictures are saved for the Java side and go as paths; a picture that cannot be
// saved goes as its link, and the old file of its name is gone first.
TEST_F(FacebookBridge, ImageSharesSaveTheirPicturesAndNeverShareAStaleOne) {
    setAnswer("facebook.granted", kDefaultGranted);
    const std::string directory = kzq::AndroidUtils::getInternalTempDirectory();
    ASSERT_EQ(directory, testsupport::JvmEnvironment::dataDir() + "/cache/.tmp");
    ASSERT_TRUE(kzq::CommonUtils::mkdir(directory + "/"));
    // Puts an old file under the name that the third picture would use. That picture cannot be
    // saved, so the file would still be there if it were removed only on a successful save.
    ASSERT_TRUE(kzq::CommonUtils::writeFile(directory + "/shareImage2.jpg", "an old picture"));

    auto picture = std::make_shared<engine::Image>();
    ASSERT_TRUE(picture->initWithColor(4, 3, 0, 0, 255, 255));
    FBConnectHelper::ShareImageByDialog share;
    share.ref = "levelup";
    // Three kinds of entry: a picture without a link, a link without a picture, and an image
    // object that holds no pixels but has a link. The last one cannot be saved and so falls back
    // to its link.
    share.images = {{picture, "", true},
                    {nullptr, "https://localhost/a.png", false},
                    {std::make_shared<engine::Image>(), "https://localhost/b.png", true}};
    outcomes.watch(facebook->shareByDialog(share), "images");
    ASSERT_TRUE(outcomes.awaitCount(1));

    // The number in a file name is the picture's place in the list, hence shareImage0 for the
    // first. Each userGenerated flag must stay with its own picture.
    EXPECT_THAT(recordedCalls("FacebookConnect.shareImageByDialog"),
                ElementsAre(RecordedCall{"FacebookConnect.shareImageByDialog",
                                         {"levelup", "[path=" + directory +
                                                         "/shareImage0.jpg userGenerated=true, "
                                                         "url=https://localhost/a.png userGenerated=false, "
                                                         "url=https://localhost/b.png userGenerated=true]"}}));
    // Loading the file again proves that a real picture was written. Only its size is compared,
    // which holds even if the format does not keep exact colours.
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(directory + "/shareImage0.jpg"));
    EXPECT_EQ(saved.getWidth(), 4);
    EXPECT_EQ(saved.getHeight(), 3);
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(directory + "/shareImage2.jpg"));
}

// A Java side that answers inside the call: the outcome comes on the next frame,
// to the listeners added after the call returned.
TEST_F(FacebookBridge, AnAnswerMadeInsideTheCallComesOnTheNextFrame) {
    setAnswer("facebook.granted", kDefaultGranted);
    setAnswer("facebook.getSelfInfo.json", kProfileJson);
    // Java now answers before its method returns, that is, while getSelfInfo is still running and
    // no listener has been added. A result delivered at that moment would be lost.
    setAnswer("facebook.answer", "inline");
    outcomes.watch(facebook->getSelfInfo(), "profile");
    EXPECT_THAT(outcomes.names, IsEmpty());
    // A single frame has to be enough, so this test runs the main loop once where others drain
    // until a condition holds.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_THAT(outcomes.names, ElementsAre("profile ok"));
    EXPECT_EQ(outcomes.profile.email, "z@localhost");
}

TEST_F(FacebookBridge, TheLoginCallbackFormSucceedsAtOnceWhenLoggedIn) {
    setAnswer("facebook.loggedIn", "true");
    int succeeded = 0;
    // Already logged in, this form runs the success callback before it returns. It places no
    // request and does not call the Java login, as the next checks show.
    facebook->login([&] { ++succeeded; }, nullptr);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(kzq::FBReqQueue::getInstance()->getCurrentReq(), nullptr);
    EXPECT_THAT(recordedCalls("FacebookConnect.login"), IsEmpty());

    // The callback form of a request gets the result it read.
    setAnswer("facebook.granted", kDefaultGranted);
    setAnswer("facebook.getSelfInfo.json", kProfileJson);
    std::string name;
    // The callback reads the result while it is running and copies the name out. It captures the
    // local by reference, so the test has to wait for it before leaving this scope.
    facebook->getSelfInfo(
        [&](const kzq::FBResult* result) { name = dynamic_cast<const kzq::FBSelfInfoRes*>(result)->name; }, nullptr);
    ASSERT_TRUE(drainUntil([&] { return !name.empty(); }));
    EXPECT_EQ(name, "Zo\xC3\xAB");
}

}  // namespace
}  // namespace bridgetests
