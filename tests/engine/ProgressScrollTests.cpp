/*
 * Drives progress bars and scroll views through an EngineTester and checks the geometry,
 * percentages and offsets they report. The progress tests first compare visible rectangles with a
 * table of settings, then let timed actions move the percentage while the clock is advanced by
 * hand. The scroll tests share one 200-wide view over a 600-wide strip, move it by calls and by
 * simulated touches, and let a delegate keep the history of offsets. That delegate lives on the
 * stack and is declared before the tester, so it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ArtFolder.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using enginetest::ArtFolder;

// Allows 0.001 on each of the four values, since the rectangles come out of float arithmetic. A
// NaN in either rectangle makes the comparison false.
bool near(const Rect& a, const Rect& b) {
    return std::fabs(a.origin.x - b.origin.x) < 1e-3f && std::fabs(a.origin.y - b.origin.y) < 1e-3f &&
           std::fabs(a.size.width - b.size.width) < 1e-3f && std::fabs(a.size.height - b.size.height) < 1e-3f;
}

TEST(ProgressTimerTest, TheBarUncoversTheSpriteFromItsMidpoint) {
    ArtFolder art;
    EngineTester tester;
    // No image is listed, so the 200 x 20 default is the size behind all the expected rectangles
    // and the content size check.
    ImageManifest::loadFromText(R"({"default": [200, 20], "images": {}})");
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect shown;
    };
    // On an axis with rate 1 the shown length is size * percent and starts at midpoint * (size -
    // shown). At 25% from midpoint 1 that is 50 wide, starting at 1 * (200 - 50) = 150. An axis
    // with rate 0 stays at full length.
    const Case cases[] = {
        {Vec2(0, 0.5f), Vec2(1, 0), 0, Rect(0, 0, 0, 20)},    // empty: nothing drawn
        {Vec2(0, 0.5f), Vec2(1, 0), 25, Rect(0, 0, 50, 20)},  // fills left to right
        {Vec2(0, 0.5f), Vec2(1, 0), 100, Rect(0, 0, 200, 20)},
        {Vec2(1, 0.5f), Vec2(1, 0), 25, Rect(150, 0, 50, 20)},     // right to left
        {Vec2(0.5f, 0.5f), Vec2(1, 0), 50, Rect(50, 0, 100, 20)},  // out of the middle
        {Vec2(0, 0), Vec2(1, 1), 50, Rect(0, 0, 100, 10)},         // both axes
        {Vec2(0, 0), Vec2(0, 1), 50, Rect(0, 0, 200, 10)},         // bottom up
        {Vec2(0, 0.5f), Vec2(1, 0), 150, Rect(0, 0, 200, 20)},     // clamped to 100
        {Vec2(0, 0.5f), Vec2(1, 0), -10, Rect(0, 0, 0, 20)},       // clamped to 0
    };
    for (const Case& c : cases) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("img/ui/lobby/exp_progress.png"));
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        EXPECT_TRUE(near(bar->getVisibleRect(), c.shown))
            << c.percent << "% at (" << c.midpoint.x << "," << c.midpoint.y << ")";
        // The percentage changes only what is visible; the content size stays whole, even at 0%.
        EXPECT_EQ(bar->getContentSize(), Size(200, 20));
    }
    engine::testing::LogCapture capture;
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(capture.count("error:ProgressTimer::create"), 1u);
}

TEST(ProgressTimerTest, ProgressFromToRunsTheBarAndStopsWhereTold) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("img/ui/slots/flame_progress.png"));
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    scene->addChild(bar);
    // The level-up fill: to 100 in 0.5 s, then from 0 to 40 in 1 s.
    bar->runAction(Sequence::create(ProgressFromTo::create(0.5f, 30, 100), ProgressFromTo::create(1.0f, 0, 40)));
    // Halfway through the first action: 30 + 0.5 * 70 = 65. At 60 frames a second one frame moves
    // the bar about 2.3 points, which the tolerance absorbs.
    tester.advance(0.25);
    EXPECT_NEAR(bar->getPercentage(), 65.0f, 2.5f);
    // One second in total, so 0.5 s into the second action: 0 + 0.5 * 40 = 20.
    tester.advance(0.75);
    EXPECT_NEAR(bar->getPercentage(), 20.0f, 1.5f);
    // 1.55 s in total is just past the 1.5 s sequence. The last update has to land exactly on 40,
    // and the finished sequence has to leave the node.
    tester.advance(0.55);
    EXPECT_EQ(bar->getPercentage(), 40.0f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

// Copies the offset at each callback, so a test can compare the history as well as the final
// position.
class OffsetLog : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// A 200 x 100 view at (40, 50) over a 600 x 100 strip, horizontal.
ScrollView* strip(Scene* scene, OffsetLog* log) {
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setPosition(Vec2(40, 50));
    view->setContentSize(Size(600, 100));
    view->setDelegate(log);
    scene->addChild(view);
    return view;
}

TEST(ScrollViewTest, OffsetsRangeOverTheContentAndAnimateInTheirTime) {
    OffsetLog log;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    ScrollView* view = strip(scene, &log);
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(600, 100));
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
    // The lowest offset is view size minus content size: 200 - 600 = -400 across and 100 - 100 = 0
    // up. Scrolling towards the far end therefore makes x more negative.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, 0));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));

    Node* tile = Node::create();
    view->addChild(tile);
    EXPECT_EQ(tile->getParent(), view->getContainer()) << "nodes added to the view go into the container";

    view->setContentOffset(Vec2(-120, 0));
    EXPECT_EQ(log.offsets, (std::vector<Vec2>{Vec2(-120, 0)}));
    view->setContentOffset(Vec2(-400, 0), true);
    // Four frames are about 0.067 s of the 0.15 s, so the view must still be on its way.
    tester.step(4);
    EXPECT_TRUE(view->isScrolling());
    EXPECT_GT(view->getContentOffset().x, -400);
    tester.step(5);  // 9 frames cover the 0.15 s
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(log.offsets.back(), Vec2(-400, 0));

    view->setBounceable(false);
    // Both axes are clamped: x from -900 to -400, and y from 30 to 0 because content and view are
    // equally high.
    view->setContentOffset(Vec2(-900, 30));
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0)) << "clamped without bounce";
    // The lowest offset becomes 200 - 300 = -100, which leaves the current -400 out of range.
    view->setContentSize(Size(300, 100));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0)) << "a shorter content brings the offset back";
}

TEST(ScrollViewTest, DragsMoveTheContentGlideOnAndBounceBackFromTheEnds) {
    OffsetLog log;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    ScrollView* view = strip(scene, &log);

    // A slow drag left by 60 points in 6 moves of 10, vertical travel ignored.
    tester.touchBegan(Vec2(200, 100));
    // The view spans x 40 .. 240 and y 50 .. 150, so the drag begins inside it. The touch also
    // climbs 6 points, which must not show in the offset.
    for (int i = 1; i <= 6; ++i) tester.touchMoved(Vec2(200.0f - 10.0f * i, 100.0f + i));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(-60, 0));
    tester.touchEnded(Vec2(140, 106));
    EXPECT_TRUE(view->isScrolling()) << "the last move's speed carries on";
    tester.advance(3.0);
    EXPECT_FALSE(view->isScrolling());
    // Where the glide ends is not fixed here, only that it went on past -60 and stopped short of
    // the end at -400.
    const float glided = view->getContentOffset().x;
    EXPECT_LT(glided, -60.0f);
    EXPECT_GT(glided, -400.0f);

    // Past the start: the drag goes beyond the end, lifting springs back to 0.
    view->setContentOffset(Vec2::ZERO);
    tester.touchBegan(Vec2(100, 100));
    tester.touchMoved(Vec2(180, 100));
    EXPECT_EQ(view->getContentOffset(), Vec2(80, 0));
    tester.touchEnded(Vec2(180, 100));
    tester.advance(0.5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    // Without bounce the drag stops at the end.
    view->setBounceable(false);
    tester.touchBegan(Vec2(100, 100));
    tester.touchMoved(Vec2(180, 100));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    tester.touchEnded(Vec2(180, 100));

    // Touches outside the view are not its own.
    log.offsets.clear();
    tester.touchBegan(Vec2(300, 100));
    tester.touchMoved(Vec2(250, 100));
    tester.touchEnded(Vec2(250, 100));
    EXPECT_TRUE(log.offsets.empty());
}

}  // namespace
