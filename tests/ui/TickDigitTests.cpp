// The counting number under stepped frames and a clock that moves with them: its
// event order, its timing, the clock going backwards, and its end on destruction.
#include <memory>
#include <string>
#include <vector>

#include "kzq/ui/TickDigit.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Counts a number towards targets on stepped frames and checks the values shown, the events sent
// and the frames taken. Starting a count sends the start event, later frames move the value, and
// the frame that reaches the target sends the end event. The fixture makes a fresh counter for
// each test and records its three events in order. The clock can be shifted apart from the frames,
// to show that a count still ends when time jumps back.
const std::vector<std::string> kAllEvents = {kzq::TickDigit::kEventTypeTickDigitStart,
                                             kzq::TickDigit::kEventTypeTickDigitProgress,
                                             kzq::TickDigit::kEventTypeTickDigitEnd};

class TickDigitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        digit = std::make_unique<kzq::TickDigit>();
        recorder.listen(*digit, kAllEvents);
    }
    void TearDown() override {
        // Destroyed before the base is torn down and while the recorder still exists, because a
        // counter destroyed in mid-count sends its end event.
        digit.reset();
        UiTest::TearDown();
    }
    size_t count(const std::string& type) const {
        size_t n = 0;
        for (const std::string& name : recorder.names) n += name == type ? 1 : 0;
        return n;
    }
    // Runs frames until the count ends (at most `seconds`); the frames run.
    int runToEnd(double seconds) {
        int frames = 0;
        // The cap turns a count that never ends into a failed check instead of a hang: 2.0 seconds
        // allow at most 122 frames.
        while (digit->isCounting() && frames < seconds * 60 + 2) {
            tester.step();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<kzq::TickDigit> digit;
    Recorder recorder;
};

TEST_F(TickDigitTest, ACountStartsProgressesAndEndsOnItsTarget) {
    digit->start(100000, 1000);
    EXPECT_TRUE(digit->isCounting());
    const int frames = runToEnd(2.0);
    EXPECT_EQ(digit->value, 100000);
    // 1000 ms at 60 frames a second is 60 frames, with one either way for rounding.
    EXPECT_NEAR(frames, 60, 1);
    // Must stop the test if it fails, as front() and back() need a non-empty list.
    ASSERT_GE(recorder.names.size(), 3u);
    EXPECT_EQ(recorder.names.front(), kzq::TickDigit::kEventTypeTickDigitStart);
    EXPECT_EQ(recorder.names.back(), kzq::TickDigit::kEventTypeTickDigitEnd);
    EXPECT_EQ(count(kzq::TickDigit::kEventTypeTickDigitEnd), 1u);
    // The last frame sends the end event in place of progress, hence 59 for 60 frames.
    EXPECT_NEAR(static_cast<double>(count(kzq::TickDigit::kEventTypeTickDigitProgress)), 59.0, 1.0);
}

TEST_F(TickDigitTest, NothingToCountEndsAtOnceAndTheCurrentTargetChangesNothing) {
    digit->start(0, 1000);  // the target it has: nothing at all
    EXPECT_TRUE(recorder.names.empty());
    // Sets both the shown value and the target to 500 without a count; the events of this set-up
    // are dropped next.
    digit->stop(500);
    recorder.names.clear();
    digit->start(700, 1000);
    // No frame has run since the start towards 700, so the value is still 500 and the count ends
    // inside this call, without a second start event.
    digit->start(500, 1000);  // back to the shown value: only the end
    EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::TickDigit::kEventTypeTickDigitStart,
                                                        kzq::TickDigit::kEventTypeTickDigitEnd}));
    EXPECT_FALSE(digit->isCounting());
    recorder.names.clear();
    digit->start(900, 1000);
    tester.advance(0.5);
    const int64_t midway = digit->value;
    const size_t seen = recorder.names.size();
    digit->start(900, 50);  // same target, new duration: ignored, the count goes on
    EXPECT_EQ(recorder.names.size(), seen);
    // 0.7 seconds have now passed. Had the new duration of 50 ms been adopted, the count would be
    // over.
    tester.advance(0.2);
    EXPECT_TRUE(digit->isCounting());
    EXPECT_GT(digit->value, midway);
}

TEST_F(TickDigitTest, SmallCountsMoveOneUnitAFrameAndCountDownTheSameWay) {
    struct Case {
        int64_t from;
        int64_t to;
        int64_t durationMs;
    };
    // 596 or 1191 over a second make time steps of 10 or 20 that each add a unit more,
    // which would carry the count past its target.
    const Case cases[] = {{0, 30, 10000},      {30, 0, 10000}, {-5, 5, 2000},   {0, 7, 100},
                          {1000, -1000, 1000}, {0, 596, 1000}, {0, 1191, 1000}, {596, 0, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " over " << c.durationMs);
        // Puts the counter at the start value directly, so the count to follow covers exactly this
        // distance.
        digit->stop(c.from);
        recorder.names.clear();
        digit->start(c.to, c.durationMs);
        std::vector<int64_t> shown;
        while (digit->isCounting()) {
            tester.step();
            shown.push_back(digit->value);
        }
        EXPECT_EQ(digit->value, c.to);
        EXPECT_EQ(recorder.names.back(), kzq::TickDigit::kEventTypeTickDigitEnd);
        // It never passes its target and never moves away from it.
        for (size_t i = 0; i < shown.size(); ++i) {
            // The first frame has no predecessor and is compared with the start value.
            const int64_t before = i == 0 ? c.from : shown[i - 1];
            // Equal neighbours are allowed in both directions; what is ruled out is a step back or
            // a value beyond the target.
            if (c.to > c.from) {
                EXPECT_LE(shown[i], c.to);
                EXPECT_GE(shown[i], before);
            } else {
                EXPECT_GE(shown[i], c.to);
                EXPECT_LE(shown[i], before);
            }
        }
    }
}

TEST_F(TickDigitTest, ThirtyUnitsOverTenSecondsAdvanceAUnitAFrameWhileTheTimeStepIsZero) {
    // 30 units in 10000 ms is 0.05 of a unit per frame, which comes to a time step of zero. The
    // one unit added each frame is what moves the value, so frame 10 shows 10, far ahead of the
    // ten seconds asked for.
    digit->start(30, 10000);
    for (int frame = 1; frame <= 10; ++frame) {
        tester.step();
        EXPECT_EQ(digit->value, frame);
    }
}

TEST_F(TickDigitTest, ADurationOfZeroOrLessEndsAtTheFirstTick) {
    for (int64_t duration : {0, -1, -1000}) {
        SCOPED_TRACE(duration);
        digit->stop(0);
        recorder.names.clear();
        digit->start(12345, duration);
        // Even with no time to fill, the end waits for a frame and does not come from inside
        // start().
        EXPECT_TRUE(digit->isCounting());
        tester.step();
        EXPECT_FALSE(digit->isCounting());
        EXPECT_EQ(digit->value, 12345);
        // The single tick goes straight to the target, so there is no progress event between the
        // two.
        EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::TickDigit::kEventTypeTickDigitStart,
                                                            kzq::TickDigit::kEventTypeTickDigitEnd}));
    }
}

TEST_F(TickDigitTest, AClockThatRunsBackwardsNeverStopsTheCountFromEnding) {
    struct Case {
        int64_t durationMs;
        int64_t backMs;  // the clock jumps back this much after a few frames
    };
    const Case cases[] = {{0, 5000}, {1000, 5000}, {1000, 1}, {1000, 3600000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.durationMs << " back " << c.backMs);
        digit->stop(0);
        // Put back before the count starts, so the jump of the previous case does not carry into
        // this one.
        clockShiftMs = 0;
        digit->start(1000, c.durationMs);
        // Places the jump in the middle of a count. A zero duration ends at its first tick, so
        // there the clock is turned back before any frame has run.
        if (c.durationMs > 0) tester.step(5);
        clockShiftMs = -c.backMs;
        const int frames = runToEnd(c.durationMs / 1000.0 + 1.0);
        EXPECT_FALSE(digit->isCounting());
        EXPECT_EQ(digit->value, 1000);
        // The jump must not lengthen the count: even an hour back, a 1000 ms count has at most 61
        // frames left, and a zero duration at most one.
        EXPECT_LE(frames, c.durationMs * 60 / 1000 + 1);
    }
}

TEST_F(TickDigitTest, StopJumpsAndDestructionEndsOnTheTarget) {
    digit->start(5000, 1000);
    tester.advance(0.5);
    digit->stop(42);
    EXPECT_EQ(digit->value, 42);
    // The target moves along with the value; otherwise a later start(42) would not be seen as
    // nothing to do.
    EXPECT_EQ(digit->target, 42);
    EXPECT_FALSE(digit->isCounting());
    digit->start(9000, 1000);
    tester.advance(0.2);
    // Without an argument, stop jumps to the target of the running count.
    digit->stop();
    EXPECT_EQ(digit->value, 9000);

    digit->start(777, 1000);
    tester.step();
    recorder.names.clear();
    // The handler runs inside the destructor, when the unique_ptr has already let go of its
    // pointer; the raw one still reaches the counter.
    kzq::TickDigit* raw = digit.get();
    int64_t endValue = -1;
    raw->addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, &endValue,
                          [raw, &endValue](kzq::WEvent*) { endValue = raw->value; });
    digit.reset();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::TickDigit::kEventTypeTickDigitEnd}));
    // The value is already at the target when the end event goes out; -1 here would mean the
    // handler had not run.
    EXPECT_EQ(endValue, 777);
    tester.step();  // nothing left scheduled on a destroyed counter
}

}  // namespace
}  // namespace uitest
