// Listener order, duplicate registrations, removal, and listeners that change
// the table (or destroy each other) while a dispatch on the game thread runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/core/WEventDispatcher.h"

namespace {

const std::string kType = "kEventTypeTest";
const std::string kOtherType = "kEventTypeOther";

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { kzq::Thread::recordMainThreadId(); }

    // A callback that appends label to calls.
    kzq::WEventCallback record(const std::string& label) {
        return [this, label](kzq::WEvent*) { calls.push_back(label); };
    }

    kzq::WEventDispatcher dispatcher;
    std::vector<std::string> calls;
    // Listener identities at increasing addresses.
    char listeners[4] = {};
};

TEST_F(DispatcherTest, CallsByPriorityThenAddressThenOrderOfAddition) {
    struct Registration {
        int listener;
        int priority;
        const char* tag;
        const char* label;
    };
    // Added out of order on purpose.
    const Registration registrations[] = {
        {1, 0, "", "p0-l1"},    {0, 0, "b", "p0-l0-b"}, {2, 5, "", "p5"},
        {0, 0, "a", "p0-l0-a"}, {1, -3, "", "p-3"},     {3, 5, "", "p5-l3"},
    };
    for (const Registration& r : registrations) {
        dispatcher.addEventListener(kType, &listeners[r.listener], record(r.label), r.tag, r.priority);
    }
    dispatcher.dispatchEvent(kType);
    const std::vector<std::string> expected = {"p5", "p5-l3", "p0-l0-b", "p0-l0-a", "p0-l1", "p-3"};
    EXPECT_EQ(calls, expected);
}

TEST_F(DispatcherTest, SecondRegistrationIsDroppedOnlyWhenTypePriorityAndTagAllMatch) {
    struct Case {
        const char* name;
        std::string type;
        int priority;
        std::string tag;
        std::vector<std::string> expected;  // calls of one kType dispatch
    };
    const Case cases[] = {
        {"same everything", kType, 0, "t", {"first"}},
        {"other tag", kType, 0, "u", {"first", "second"}},
        {"other priority", kType, 1, "t", {"second", "first"}},
        {"other type", kOtherType, 0, "t", {"first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kzq::WEventDispatcher local;
        calls.clear();
        local.addEventListener(kType, &listeners[0], record("first"), "t", 0);
        local.addEventListener(c.type, &listeners[0], record("second"), c.tag, c.priority);
        local.dispatchEvent(kType);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(DispatcherTest, TargetIsSetOnlyByADispatcherThatHasTheType) {
    kzq::WEvent unheard(kType);
    dispatcher.dispatchEvent(&unheard);
    EXPECT_EQ(unheard.target, nullptr);

    dispatcher.addEventListener(kType, &listeners[0], record("l0"));
    kzq::WEvent heard(kType);
    dispatcher.dispatchEvent(&heard);
    EXPECT_EQ(heard.target, &dispatcher);
    EXPECT_EQ(calls, std::vector<std::string>{"l0"});
}

TEST_F(DispatcherTest, RemoveEventListenerTakesOnlyTheEqualTagAndKeepsTheEntry) {
    dispatcher.addEventListener(kType, &listeners[0], record("l0-a"), "a");
    dispatcher.addEventListener(kType, &listeners[0], record("l0-b"), "b");
    dispatcher.addEventListener(kType, &listeners[1], record("l1-a"), "a");
    dispatcher.removeEventListener(kType, &listeners[0], "a", 0);
    dispatcher.removeEventListener(kType, &listeners[0], "a", 7);  // no such priority: nothing happens
    dispatcher.removeEventListener(kOtherType, &listeners[0], "b", 0);
    dispatcher.dispatchEvent(kType);
    EXPECT_EQ(calls, (std::vector<std::string>{"l0-b", "l1-a"}));

    dispatcher.removeEventListener(kType, &listeners[0], "b", 0);
    dispatcher.removeEventListener(kType, &listeners[1], "a", 0);
    EXPECT_TRUE(dispatcher.hasEventListener(kType));
    calls.clear();
    dispatcher.dispatchEvent(kType);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, RemoveAllForListenerPrunesEmptiedEntries) {
    dispatcher.addEventListener(kType, &listeners[0], record("l0"), "", 0);
    dispatcher.addEventListener(kType, &listeners[0], record("l0-p2"), "", 2);
    dispatcher.addEventListener(kOtherType, &listeners[0], record("l0-other"));
    dispatcher.addEventListener(kOtherType, &listeners[1], record("l1-other"));
    dispatcher.removeAllForListener(&listeners[0]);

    EXPECT_FALSE(dispatcher.hasEventListener(kType));
    kzq::WEvent event(kType);
    dispatcher.dispatchEvent(&event);
    EXPECT_EQ(event.target, nullptr);
    dispatcher.dispatchEvent(kOtherType);
    EXPECT_EQ(calls, std::vector<std::string>{"l1-other"});

    dispatcher.removeAllListeners();
    EXPECT_FALSE(dispatcher.hasEventListener(kOtherType));
}

// The usual listener: registers a member function on itself and removes its
// records when it goes away.
class Listener {
public:
    Listener(kzq::WEventDispatcher& dispatcher, std::vector<std::string>& calls, std::string name)
        : dispatcher_(dispatcher), calls_(calls), name_(std::move(name)) {
        dispatcher_.addEventListener(kType, this, &Listener::onEvent);
    }
    ~Listener() { dispatcher_.removeAllForListener(this); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void onEvent(kzq::WEvent* event) {
        calls_.push_back(name_ + ":" + event->type);
        if (onCalled) onCalled();
    }
    std::function<void()> onCalled;

private:
    kzq::WEventDispatcher& dispatcher_;
    std::vector<std::string>& calls_;
    std::string name_;
};

TEST_F(DispatcherTest, MemberListenerIsGoneWithItsObject) {
    auto listener = std::make_unique<Listener>(dispatcher, calls, "l");
    dispatcher.dispatchEvent(kType);
    listener.reset();
    dispatcher.dispatchEvent(kType);
    EXPECT_EQ(calls, std::vector<std::string>{"l:" + kType});
}

TEST_F(DispatcherTest, ListenerAddedDuringADispatchIsFirstCalledByTheNext) {
    bool added = false;
    dispatcher.addEventListener(kType, &listeners[0], [&](kzq::WEvent*) {
        calls.push_back("adder");
        if (added) return;
        added = true;
        // Lower and higher priority, and the same priority at a higher address.
        dispatcher.addEventListener(kType, &listeners[1], record("late-same"));
        dispatcher.addEventListener(kType, &listeners[1], record("late-high"), "", 9);
        dispatcher.addEventListener(kType, &listeners[1], record("late-low"), "", -9);
    });
    dispatcher.dispatchEvent(kType);
    EXPECT_EQ(calls, std::vector<std::string>{"adder"});
    calls.clear();
    dispatcher.dispatchEvent(kType);
    EXPECT_EQ(calls, (std::vector<std::string>{"late-high", "adder", "late-same", "late-low"}));
}

// The first listener (higher priority) changes the table during the
// dispatch. The walk goes over a snapshot: a listener removed by an earlier
// callback is still called by this dispatch, and by no later one.
TEST_F(DispatcherTest, ListenersRemovedDuringADispatchAreCalledByItOnly) {
    struct Case {
        const char* name;
        std::function<void(kzq::WEventDispatcher&, const void* first, std::unique_ptr<Listener>&)> firstCallback;
        std::vector<std::string> expected;  // calls of the second dispatch (the later listener)
    };
    using Later = std::unique_ptr<Listener>;
    const Case cases[] = {
        {"removeAllForListener of a later listener",
         [](kzq::WEventDispatcher& d, const void*, Later& later) { d.removeAllForListener(later.get()); },
         {}},
        {"removeEventListener of a later listener",
         [](kzq::WEventDispatcher& d, const void*, Later& later) { d.removeEventListener(kType, later.get(), "", 0); },
         {}},
        {"removeAllListeners", [](kzq::WEventDispatcher& d, const void*, Later&) { d.removeAllListeners(); }, {}},
        {"the first listener removes only itself",
         [](kzq::WEventDispatcher& d, const void* first, Later&) { d.removeAllForListener(first); },
         {"later:" + kType}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher.removeAllListeners();
        calls.clear();
        std::unique_ptr<Listener> later = std::make_unique<Listener>(dispatcher, calls, "later");
        // The callback owns a heap string so a callback freed while it runs
        // would show under the address sanitizer.
        auto label = std::make_shared<std::string>("first");
        dispatcher.addEventListener(
            kType, this,
            [this, label, &c, &later](kzq::WEvent*) {
                calls.push_back(*label);
                c.firstCallback(dispatcher, this, later);
                calls.push_back(*label + "-done");
            },
            "", 1);
        label.reset();
        dispatcher.dispatchEvent(kType);
        const std::vector<std::string> expected = {"first", "first-done", "later:" + kType};
        EXPECT_EQ(calls, expected);
        // Removed records are gone for later dispatches.
        calls.clear();
        dispatcher.removeAllForListener(this);
        dispatcher.dispatchEvent(kType);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(DispatcherTest, DispatcherDestroyedByItsOwnListenerSkipsTheRest) {
    auto owned = std::make_unique<kzq::WEventDispatcher>();
    owned->addEventListener(kType, &listeners[0], [&](kzq::WEvent*) {
        calls.push_back("l0");
        owned.reset();
    });
    owned->addEventListener(kType, &listeners[1], record("l1"));
    kzq::WEvent event(kType);
    owned->dispatchEvent(&event);
    EXPECT_EQ(calls, std::vector<std::string>{"l0"});
    EXPECT_EQ(owned, nullptr);
}

TEST_F(DispatcherTest, NestedDispatchOnTheGameThreadRunsAtOnce) {
    dispatcher.addEventListener(kType, &listeners[0], [&](kzq::WEvent*) {
        calls.push_back("outer-start");
        dispatcher.dispatchEvent(kOtherType);
        calls.push_back("outer-end");
    });
    dispatcher.addEventListener(kOtherType, &listeners[1], record("inner"));
    dispatcher.dispatchEvent(kType);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-start", "inner", "outer-end"}));
}

}  // namespace
