/*
 * Steps the engine frame by frame and checks on which frames timer and update callbacks arrive.
 * The callbacks write down the Director's frame count or a name, and the tests compare that record
 * with literals; these rest on a default step of 1/60 s, so 0.5 s is frame 30. Tickers live on the
 * stack, so a timer that would go on must be taken off before its ticker leaves scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;

using Frames = std::vector<unsigned long long>;

unsigned long long frameNow() { return Director::getInstance()->getTotalFrames(); }

// A non-node object with timers of its own, like the game's central logic object.
class Ticker : public Ref {
public:
    Ticker() = default;
    void tick(float) { fired.push_back(frameNow()); }
    // Needs `order` set beforehand, since the pointer starts out null; tests that schedule plain
    // timers leave it so.
    void update(float) { order->push_back(name); }
    // Unschedules itself and schedules itself again: a poll that waits for something.
    void poll(float) {
        fired.push_back(frameNow());
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        // Removes the very timer whose callback is running, so the scheduler must cope with that.
        // The size test comes after the push: the calls at frames 30 and 60 leave 1 and 2 entries
        // and schedule anew, the one at 90 leaves 3 and stops.
        scheduler->unschedule(&Ticker::poll, this);
        if (fired.size() < 3) scheduler->schedule(&Ticker::poll, this, 0.5f, false);
    }
    Frames fired;
    std::vector<std::string>* order = nullptr;
    std::string name;
};

TEST(SchedulerTest, TimersFireOnTheFramesTheirIntervalRepeatAndDelaySay) {
    struct Case {
        const char* what;
        float interval;
        // Calls after the first one: 2 gives three calls, 0 gives one.
        unsigned repeat;
        // A delay takes the place of the first interval: 1 s with an interval of 0.25 s fires at
        // frame 60, not 75, and then at 75 and 90.
        float delay;
        Frames expected;  // frames after scheduling, within 2 s
    };
    const Case cases[] = {
        {"every 0.5 s", 0.5f, Scheduler::kRepeatForever, 0.0f, {30, 60, 90, 120}},
        {"every frame, three times", 0.0f, 2, 0.0f, {1, 2, 3}},
        {"once after 0.25 s", 0.0f, 0, 0.25f, {15}},
        {"after 1 s, then every 0.25 s twice more", 0.25f, 2, 1.0f, {60, 75, 90}},
        {"every 10 s: not yet", 10.0f, Scheduler::kRepeatForever, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineTester tester;
        Ticker ticker;
        Director::getInstance()->getScheduler()->schedule(&Ticker::tick, &ticker, c.interval, c.repeat, c.delay, false);
        tester.advance(2.0);
        EXPECT_EQ(ticker.fired, c.expected);
        Director::getInstance()->getScheduler()->unscheduleAllForTarget(&ticker);
    }
}

TEST(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
    EngineTester tester;
    Ticker ticker;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule(&Ticker::tick, &ticker, 0.5f, false);
    tester.step(15);
    // The time already run counts towards the new interval: 15 + 45 frames.
    scheduler->schedule(&Ticker::tick, &ticker, 1.0f, false);
    // Ends at frame 75. Had scheduling again restarted the count, the first call would have come
    // at 15 + 60 = 75 instead of 60.
    tester.step(60);
    EXPECT_EQ(ticker.fired, Frames({60}));
    tester.step(60);
    EXPECT_EQ(ticker.fired, Frames({60, 120}));
    EXPECT_TRUE(scheduler->isScheduled(&Ticker::tick, &ticker));
    scheduler->unschedule(&Ticker::tick, &ticker);
    EXPECT_FALSE(scheduler->isScheduled(&Ticker::tick, &ticker));
}

TEST(SchedulerTest, ATimerCanUnscheduleAndRescheduleItselfFromItsOwnCall) {
    EngineTester tester;
    Ticker ticker;
    Director::getInstance()->getScheduler()->schedule(&Ticker::poll, &ticker, 0.5f, false);
    tester.advance(3.0);
    EXPECT_EQ(ticker.fired, Frames({30, 60, 90}));
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled(&Ticker::poll, &ticker));
}

TEST(SchedulerTest, PausedTimeDoesNotCount) {
    EngineTester tester;
    Ticker ticker;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule(&Ticker::tick, &ticker, 0.5f, false);
    tester.step(10);
    scheduler->pauseTarget(&ticker);
    EXPECT_TRUE(scheduler->isTargetPaused(&ticker));
    tester.step(100);
    scheduler->resumeTarget(&ticker);
    tester.step(20);
    // 10 frames before the pause and 20 after it make up the 30 of the interval; the frame count
    // went on during the 100 paused ones, hence 130.
    EXPECT_EQ(ticker.fired, Frames({130}));
    scheduler->unscheduleAllForTarget(&ticker);
}

TEST(SchedulerTest, UpdatesRunByPriorityThenArrivalAndBeforeTimers) {
    EngineTester tester;
    std::vector<std::string> order;
    Ticker late, early, first, second, timer;
    for (auto* t : {&late, &early, &first, &second, &timer}) t->order = &order;
    late.name = "+5";
    early.name = "-1";
    first.name = "0 first";
    second.name = "0 second";
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule([&order](float) { order.push_back("timer"); }, &timer, "t", 0.0f, false);
    scheduler->scheduleUpdate(&late, 5, false);
    scheduler->scheduleUpdate(&first, 0, false);
    scheduler->scheduleUpdate(&early, -1, false);
    scheduler->scheduleUpdate(&second, 0, false);
    tester.step();
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "0 first", "0 second", "+5", "timer"}));

    order.clear();
    scheduler->scheduleUpdate(&late, -10, false);  // another priority replaces the update
    scheduler->unscheduleUpdate(&first);
    tester.step();
    // "+5" is just the name given to `late`; its priority is now -10, which puts it before -1.
    EXPECT_EQ(order, (std::vector<std::string>{"+5", "-1", "0 second", "timer"}));
    for (auto* t : {&late, &early, &first, &second, &timer}) scheduler->unscheduleAllForTarget(t);
}

TEST(SchedulerTest, ALongFrameCatchesUpAndRefusalsAreLogged) {
    EngineTester tester(1.05f);
    LogCapture capture;
    Ticker ticker;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule(&Ticker::tick, &ticker, 0.5f, 2, 0.0f, false);
    tester.step();
    // One step is 1.05 s, so the calls due at 0.5 s and 1.0 s both fall in frame 1. The second
    // step reaches 2.1 s, where 1.5 s and 2.0 s are due, but a repeat of 2 leaves just one more
    // call.
    EXPECT_EQ(ticker.fired, Frames({1, 1}));
    tester.step();
    EXPECT_EQ(ticker.fired, Frames({1, 1, 2})) << "three calls in all";
    EXPECT_FALSE(scheduler->isScheduled(&Ticker::tick, &ticker));

    scheduler->schedule(Scheduler::Callback(), &ticker, "empty", 1.0f, false);
    scheduler->schedule([](float) {}, nullptr, "no target", 1.0f, false);
    EXPECT_EQ(capture.count("error:Scheduler::schedule"), 2u);
}

// A node with member timers, as screens schedule them.
class Clock : public Node {
public:
    static Clock* create() {
        auto* clock = new Clock();
        clock->autorelease();
        return clock;
    }
    void second(float) { ++seconds; }
    void update(float dt) override { elapsed += dt; }
    int seconds = 0;
    double elapsed = 0.0;
};

TEST(SchedulerTest, NodeTimersRunOnlyWhileTheNodeIsOnStage) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Clock* clock = Clock::create();
    clock->retain();  // kept by its owner until it is shown
    clock->schedule(&Clock::second, 1.0f);
    clock->scheduleUpdate();
    tester.advance(2.0);
    EXPECT_EQ(clock->seconds, 0) << "scheduled before it entered: waits";
    scene->addChild(clock);
    // The scene has its own reference by now. The owner's had to last until here, as the pool
    // gives up its own during the steps above.
    clock->release();
    tester.advance(2.0);
    // 2 and not 4: the two seconds spent off stage do not count towards the timer.
    EXPECT_EQ(clock->seconds, 2);
    EXPECT_NEAR(clock->elapsed, 2.0, 1e-4);
    EXPECT_TRUE(clock->isScheduled(&Clock::second));
    clock->unschedule(&Clock::second);
    clock->unscheduleUpdate();
    tester.advance(2.0);
    EXPECT_EQ(clock->seconds, 2);
    EXPECT_NEAR(clock->elapsed, 2.0, 1e-4);
}

}  // namespace
