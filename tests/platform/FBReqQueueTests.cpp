// The Facebook request queue on the game thread, with requests of the test's
// own and no Java side (so every permission check answers false): one request
// at a time, answers applied to the request they answer, permission logins
// asked once, cancels and clears, and answers that come inside the call that
// placed the request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FBLoginReq.h"
#include "kzq/platform/FBReq.h"
#include "kzq/platform/FBReqEvent.h"
#include "kzq/platform/FBReqQueue.h"

namespace {

using kzq::FBReqQueue;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// What happened to the test's requests, in order: "submit A", "A ok {json}",
// "A failed", "A cancelled", "login ok", ...
using Journal = std::vector<std::string>;

void noteOutcomes(kzq::FBReq* req, const std::string& name, Journal* journal) {
    req->addEventListener(kzq::kEventTypeFBReqSuccess, journal,
                          [journal, name](kzq::WEvent*) { journal->push_back(name + " ok"); });
    req->addEventListener(kzq::kEventTypeFBReqFailed, journal, [journal, name](kzq::WEvent* event) {
        journal->push_back(name + (static_cast<kzq::FBReqEvent*>(event)->cancelled ? " cancelled" : " failed"));
    });
}

// A request that needs no permissions unless told, notes its submissions and
// the answers it reads, and refuses answers that are not "{}"-like JSON.
class TestReq : public kzq::FBReq {
public:
    TestReq(std::string name, Journal* journal, bool needsPermissions = false)
        : name_(std::move(name)), journal_(journal), needsPermissions_(needsPermissions) {}
    void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const override {
        if (needsPermissions_) FBReq::getRequiredPermissions(permissions, read);
    }
    bool doSubmit() override {
        journal_->push_back("submit " + name_);
        if (onSubmit) onSubmit();
        return true;
    }
    bool onResponse(const char* json) override {
        journal_->push_back(name_ + " reads " + json);
        return std::string(json).front() == '{';
    }
    std::function<void()> onSubmit;

private:
    std::string name_;
    Journal* journal_;
    bool needsPermissions_;
};

class FBReqQueueTest : public ::testing::Test {
protected:
    void SetUp() override { kzq::Thread::recordMainThreadId(); }
    void TearDown() override {
        queue->clearReqs(true);
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    TestReq* push(const std::string& name, bool needsPermissions = false) {
        auto* req = new TestReq(name, &journal, needsPermissions);
        noteOutcomes(req, name, &journal);
        queue->pushReq(req);
        return req;
    }
    kzq::FBLoginReq* login() {
        kzq::FBLoginReq* req = kzq::FBConnectHelper::getInstance()->login(nullptr, true);
        noteOutcomes(req, "login", &journal);
        return req;
    }

    FBReqQueue* queue = FBReqQueue::getInstance();
    Journal journal;
};

TEST_F(FBReqQueueTest, OneRequestAtATimeAndEachAnswerEndsTheCurrentOne) {
    push("A");
    push("B");
    push("C");
    push("D");
    EXPECT_THAT(journal, ElementsAre("submit A"));
    EXPECT_EQ(queue->getPendingCount(), 3u);
    queue->reqResponseSuccess("{\"x\":1}");
    queue->reqResponseFailed();
    queue->reqResponseSuccess("not json");  // unreadable: a failure, and the queue goes on
    queue->reqCancel(false);
    EXPECT_THAT(journal, ElementsAre("submit A", "A reads {\"x\":1}", "A ok", "submit B", "B failed", "submit C",
                                     "C reads not json", "C failed", "submit D", "D cancelled"));
    EXPECT_EQ(queue->getCurrentReq(), nullptr);
    // An answer with nothing waiting changes nothing.
    queue->reqResponseSuccess("{}");
    EXPECT_EQ(journal.size(), 10u);
}

TEST_F(FBReqQueueTest, ACancelOfAllFailsEveryQueuedRequestAsCancelled) {
    push("A");
    push("B");
    push("C");
    queue->reqCancel(true);
    EXPECT_THAT(journal, ElementsAre("submit A", "A cancelled", "B cancelled", "C cancelled"));
    EXPECT_EQ(queue->getCurrentReq(), nullptr);
    EXPECT_EQ(queue->getPendingCount(), 0u);
}

// The login waits for the answer of the request already sent, so that answer is
// read by its own request, which is sent once; it still goes before the
// requests not sent yet.
TEST_F(FBReqQueueTest, ALoginPlacedWhileARequestWaitsForItsAnswerGoesNextNotInItsPlace) {
    push("A");
    push("B");
    login();
    EXPECT_THAT(journal, ElementsAre("submit A"));
    queue->reqResponseSuccess("{\"a\":true}");
    queue->reqResponseSuccess("{}");
    queue->reqResponseSuccess("{\"b\":true}");
    EXPECT_THAT(journal, ElementsAre("submit A", "A reads {\"a\":true}", "A ok", "login ok", "submit B",
                                     "B reads {\"b\":true}", "B ok"));
}

// Without a Java side no permission is ever granted: a request that needs the
// default permissions first places one login for them, and however that login
// ends, it is not asked again.
TEST_F(FBReqQueueTest, APermissionLoginIsAskedOnceAndItsOutcomeEndsTheWaitingRequest) {
    struct Case {
        const char* answer;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"declined", {"P cancelled", "submit N"}},  // logged in, the permissions refused
        {"cancelled", {"P cancelled", "submit N"}},
        {"failed", {"P failed", "submit N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        journal.clear();
        push("P", /*needsPermissions=*/true);
        push("N");
        const kzq::FBReq* current = queue->getCurrentReq();
        ASSERT_NE(current, nullptr);
        const auto* permissionLogin = dynamic_cast<const kzq::FBLoginReq*>(current);
        ASSERT_NE(permissionLogin, nullptr);
        EXPECT_EQ(permissionLogin->getPermissions(),
                  (std::set<std::string>{"email", "public_profile", "user_friends"}));
        EXPECT_TRUE(permissionLogin->isRead());
        const std::string answer = c.answer;
        if (answer == "declined") queue->reqResponseSuccess("{}");
        if (answer == "cancelled") queue->reqCancel(false);
        if (answer == "failed") queue->reqResponseFailed();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(queue->getPendingCount(), 0u);
        queue->reqCancel(false);  // N
    }
}

TEST_F(FBReqQueueTest, ALoginWithoutPermissionsAsksForTheDefaultOnesForReading) {
    const std::set<std::string> none;
    const std::set<std::string> publish = {"publish_actions"};
    struct Case {
        const std::set<std::string>* permissions;
        bool read;
        std::set<std::string> asked;
        bool askedRead;
    };
    const Case cases[] = {
        {nullptr, false, {"email", "public_profile", "user_friends"}, true},
        {&none, false, {"email", "public_profile", "user_friends"}, true},
        {&publish, false, {"publish_actions"}, false},
    };
    for (const Case& c : cases) {
        kzq::FBLoginReq* req = kzq::FBConnectHelper::getInstance()->login(c.permissions, c.read);
        EXPECT_EQ(req->getPermissions(), c.asked);
        EXPECT_EQ(req->isRead(), c.askedRead);
        queue->reqResponseSuccess("{}");
    }
}

// A listener may place requests or log out while its request's outcome runs.
TEST_F(FBReqQueueTest, OutcomeListenersMayPlaceRequestsAndClearTheQueue) {
    kzq::FBReq* a = push("A");
    kzq::FBReq* b = push("B");
    a->addEventListener(kzq::kEventTypeFBReqSuccess, this, [this](kzq::WEvent*) {
        kzq::FBReq* c = push("C");
        // Placed while the queue clears: cancelled with the rest, never sent.
        c->addEventListener(kzq::kEventTypeFBReqFailed, this, [this](kzq::WEvent*) { push("D"); });
    });
    b->addEventListener(kzq::kEventTypeFBReqFailed, this, [this](kzq::WEvent*) { queue->clearReqs(true); });
    queue->reqResponseSuccess("{}");
    queue->reqResponseFailed();
    // Listeners of one event run in address order, not in the order added: the set, not the order.
    EXPECT_THAT(journal, UnorderedElementsAre("submit A", "A reads {}", "A ok", "submit B", "B failed", "C cancelled",
                                              "D cancelled"));
    EXPECT_EQ(queue->getCurrentReq(), nullptr);
    EXPECT_EQ(queue->getPendingCount(), 0u);
}

// A Java side that answers inside the call that submits: the outcome comes on
// the next frame, after the caller has its request and its listeners.
TEST_F(FBReqQueueTest, AnAnswerInsideTheSubmittingCallComesOnTheNextFrame) {
    auto* a = new TestReq("A", &journal);
    a->onSubmit = [this] { queue->reqResponseSuccess("{\"inline\":1}"); };
    queue->pushReq(a);
    noteOutcomes(a, "A", &journal);  // as a caller does, after placing it
    push("B");
    EXPECT_THAT(journal, ElementsAre("submit A"));
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_THAT(journal, ElementsAre("submit A", "A reads {\"inline\":1}", "A ok", "submit B"));

    // An answer kept for a request that ended meanwhile reaches no other one.
    journal.clear();
    auto* c = new TestReq("C", &journal);
    c->onSubmit = [this] { queue->reqResponseSuccess("{\"late\":1}"); };
    queue->reqResponseFailed();  // B
    queue->pushReq(c);
    noteOutcomes(c, "C", &journal);
    queue->reqCancel(false);  // C, before its kept answer
    push("E");
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_THAT(journal, ElementsAre("B failed", "submit C", "C cancelled", "submit E"));
    EXPECT_NE(queue->getCurrentReq(), nullptr);  // E still waits for its own answer
}

TEST_F(FBReqQueueTest, TheCallbackFormsCallTheirFunctionsWithTheResult) {
    kzq::FBConnectHelper* facebook = kzq::FBConnectHelper::getInstance();
    const kzq::FBResult* seen = nullptr;
    int failures = 0;
    TestReq* made = nullptr;
    facebook->request(
        [&]() -> kzq::WEventDispatcher* {
            made = new TestReq("A", &journal);
            queue->pushReq(made);
            return made;
        },
        [&](const kzq::FBResult* result) { seen = result; }, [&] { ++failures; });
    queue->reqResponseSuccess("{}");
    EXPECT_EQ(seen, nullptr);  // the test's request has no result
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(journal, ElementsAre("submit A", "A reads {}"));

    // No failure function: nothing is registered for the failure.
    bool succeeded = false;
    facebook->request(
        [&]() -> kzq::WEventDispatcher* {
            made = new TestReq("B", &journal);
            queue->pushReq(made);
            return made;
        },
        [&](const kzq::FBResult*) { succeeded = true; }, nullptr);
    EXPECT_FALSE(made->hasEventListener(kzq::kEventTypeFBReqFailed));
    queue->reqResponseFailed();
    EXPECT_FALSE(succeeded);

    // Not logged in (no Java side): the login form places a default login.
    int loggedIn = 0;
    facebook->login([&] { ++loggedIn; }, [&] { ++failures; });
    const auto* placed = dynamic_cast<const kzq::FBLoginReq*>(queue->getCurrentReq());
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->isRead());
    queue->reqResponseSuccess("{}");
    EXPECT_EQ(loggedIn, 1);
    facebook->login([&] { ++loggedIn; }, [&] { ++failures; });
    queue->reqCancel(false);
    EXPECT_EQ(failures, 1);
}

}  // namespace
