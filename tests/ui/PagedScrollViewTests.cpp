// The paged strip under stepped frames and touches: the page after a drag and after
// moveToPage, its events, clipping, and strips without pages or parameters.
#include <string>
#include <vector>

#include "kzq/ui/PagedScrollContainer.h"
#include "kzq/ui/PagedScrollView.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Feeds touches and stepped frames to paged strips, then checks the page they settle on, where the
// container rests and which events went out. The fixture places a strip in the scene and hooks its
// two events to a shared recorder, so a test that compares events clears the recorded names once
// its set-up has sent some. A drag ends in a timed snap, and page and position are read at rest
// after the clock has run past it. With pages 300 by 200, the turning threshold of a third is 100
// points across and about 66.7 down.
const engine::Size kPage(300, 200);

class PagedScrollViewTest : public UiTest {
protected:
    // A clipped strip of `pages` pages at (90, 60).
    kzq::PagedScrollView* makeView(int pages, kzq::ScrollOrientation orientation = kzq::kScrollHorizontal,
                                   const engine::Size& viewSize = kPage) {
        // With the default size the view covers 90..390 by 60..260, and the touch points in the
        // tests are chosen against these edges.
        kzq::PagedScrollView* view = kzq::PagedScrollView::create(orientation, pages, kPage, viewSize);
        view->setPosition(90, 60);
        scene->addChild(view);
        recorder.listen(*view, {kzq::PagedScrollView::kEventTypeScroll, kzq::PagedScrollView::kEventTypeScrollToPage});
        return view;
    }
    // Drags by `delta` from the view's middle and lets the snap finish.
    void dragBy(const engine::Vec2& delta) {
        // The middle of a default view: 90 + 150 and 60 + 100.
        const engine::Vec2 from(240, 160);
        tester.drag(from, from + delta, 4);
        // Without this wait the container would still be between pages, and a following touch
        // would be refused.
        tester.advance(kzq::PagedScrollView::kSnapSeconds);
    }
    // Names pile up across the strips a test makes, in the order the events arrive.
    Recorder recorder;
};

TEST_F(PagedScrollViewTest, ADragOfMoreThanAThirdOfAPageTurnsIt) {
    struct Case {
        int startPage;
        float drag;  // along the strip; negative moves to later pages
        int page;
    };
    // Whole pages dragged count first, then the remainder against 100. A drag of -650 is two pages
    // and 50 over, so page 2; -710 leaves 110 over, so page 3. The result is held within 0..5:
    // -2000 stops at 5 and a drag of 150 from page 0 stays there.
    const Case cases[] = {{0, -100, 0}, {0, -101, 1}, {2, 101, 1},   {2, 100, 2}, {0, -650, 2},
                          {0, -710, 3}, {4, 40, 4},   {0, -2000, 5}, {3, 900, 0}, {0, 150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startPage << " drag " << c.drag);
        kzq::PagedScrollView* view = makeView(6);
        // Not animated, so the strip is at rest on its start page and accepts the drag that
        // follows.
        view->moveToPage(c.startPage, false);
        dragBy(engine::Vec2(c.drag, 0));
        EXPECT_EQ(view->getCurrentPage(), c.page);
        // The container moves opposite to the page number: page 2 rests at -600.
        EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2(-kPage.width * static_cast<float>(c.page), 0));
        // The next case's strip sits at the same place, so this one must not stay to take its
        // touches.
        view->removeFromParent();
    }
}

TEST_F(PagedScrollViewTest, AVerticalStripTurnsByTheHeight) {
    kzq::PagedScrollView* view = makeView(3, kzq::kScrollVertical);
    dragBy(engine::Vec2(0, -70));  // more than a third of 200
    EXPECT_EQ(view->getCurrentPage(), 1);
    // The drag moves y alone, and one page is now the height, 200, not the width.
    EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2(0, -200));
}

TEST_F(PagedScrollViewTest, MoveToPageClampsAndAnnouncesItsEnd) {
    kzq::PagedScrollView* view = makeView(5);
    // Page -1 is clamped to 0. The strip is already there, yet an unanimated move still sends both
    // events before it returns.
    view->moveToPage(-1, false);
    EXPECT_EQ(view->getCurrentPage(), 0);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::PagedScrollView::kEventTypeScroll,
                                                        kzq::PagedScrollView::kEventTypeScrollToPage}));
    recorder.names.clear();
    view->moveToPage(9, true);
    // The page number changes as soon as the animated move starts; position and event follow when
    // the snap ends.
    EXPECT_EQ(view->getCurrentPage(), 4);
    // Stops one frame short of the end, so the step below is the frame that finishes the move and
    // sends the event.
    tester.advance(kzq::PagedScrollView::kSnapSeconds - 1.0 / 60);
    EXPECT_TRUE(recorder.names.empty());
    tester.step();
    EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::PagedScrollView::kEventTypeScrollToPage}));
    EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2(-1200, 0));
}

TEST_F(PagedScrollViewTest, EveryDragStepAnnouncesAScrollAndTheStripFollowsTheFinger) {
    kzq::PagedScrollView* view = makeView(3);
    tester.touchBegan(engine::Vec2(240, 160));
    tester.touchMoved(engine::Vec2(200, 170));
    // 200 - 240 gives -40. The 10 points of vertical movement are ignored by a horizontal strip.
    EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2(-40, 0));
    tester.touchMoved(engine::Vec2(300, 170));
    EXPECT_EQ(view->getContainer()->getPosition(), engine::Vec2(60, 0));  // no clamp unless asked
    tester.touchEnded(engine::Vec2(300, 170));
    // One scroll for each of the two moves; the lift itself adds nothing yet.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{kzq::PagedScrollView::kEventTypeScroll,
                                                        kzq::PagedScrollView::kEventTypeScroll}));
    // The strip was 60 points before its first page, and the snap brings it back to page 0.
    tester.advance(kzq::PagedScrollView::kSnapSeconds);
    EXPECT_EQ(view->getCurrentPage(), 0);
}

TEST_F(PagedScrollViewTest, ATouchDuringTheSnapIsRefused) {
    kzq::PagedScrollView* view = makeView(3);
    // 140 points to the left is past the threshold of 100, so the snap is heading for page 1.
    tester.drag(engine::Vec2(240, 160), engine::Vec2(100, 160), 2);
    tester.step();
    // Drops the events of the drag, so that whatever is recorded next could come from the refused
    // touch alone.
    recorder.names.clear();
    tester.touchBegan(engine::Vec2(240, 160));
    // Taken as a drag, 160 points to the right would be enough to turn the page back.
    tester.touchMoved(engine::Vec2(400, 160));
    tester.touchEnded(engine::Vec2(400, 160));
    EXPECT_TRUE(recorder.names.empty());
    tester.advance(kzq::PagedScrollView::kSnapSeconds);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST_F(PagedScrollViewTest, AClippedStripTakesTouchesOnlyInsideItsViewAndAnUnclippedOneTakesAll) {
    struct Case {
        engine::Size viewSize;
        engine::Vec2 touch;
        bool claimed;
    };
    // The corner (390, 260) still counts as inside. An empty view size makes an unclipped strip,
    // which claims (20, 300) although that point lies outside the page area at (90, 60).
    const Case cases[] = {{kPage, engine::Vec2(240, 160), true},
                          {kPage, engine::Vec2(20, 160), false},
                          {kPage, engine::Vec2(240, 300), false},
                          {kPage, engine::Vec2(390, 260), true},
                          {engine::Size(), engine::Vec2(20, 300), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y << " clipped " << (c.viewSize.width > 0));
        kzq::PagedScrollView* view = makeView(3, kzq::kScrollHorizontal, c.viewSize);
        EXPECT_EQ(view->clipped, c.viewSize.width > 0);
        // The clipper exists just when the strip is clipped, so code using it has to allow for
        // null.
        EXPECT_EQ(view->clipper != nullptr, view->clipped);
        recorder.names.clear();
        tester.touchBegan(c.touch);
        tester.touchMoved(c.touch + engine::Vec2(-10, 0));
        tester.touchEnded(c.touch + engine::Vec2(-10, 0));
        // A claimed touch shows itself by the scroll event of its single 10-point move.
        EXPECT_EQ(!recorder.names.empty(), c.claimed);
        tester.advance(kzq::PagedScrollView::kSnapSeconds);
        view->removeFromParent();
    }
}

TEST_F(PagedScrollViewTest, StripsWithoutPagesOrParametersStayOnPageZero) {
    kzq::PagedScrollView* empty = makeView(0);
    // With no pages there is no last page to clamp to; the result must be 0, not -1.
    empty->moveToPage(3, false);
    EXPECT_EQ(empty->getCurrentPage(), 0);
    dragBy(engine::Vec2(-200, 0));
    EXPECT_EQ(empty->getCurrentPage(), 0);
    empty->removeFromParent();

    kzq::PagedScrollView* bare = kzq::PagedScrollView::create();
    scene->addChild(bare);
    // The container is made by setParam, so a strip created without parameters has none, and the
    // calls below must cope with that.
    EXPECT_EQ(bare->getContainer(), nullptr);
    tester.drag(engine::Vec2(240, 160), engine::Vec2(20, 160), 3);  // refused, nothing to move
    bare->moveToPage(1, true);
    tester.advance(1.0);
    bare->setParam(kzq::kScrollHorizontal, 2, kPage, kPage);
    ASSERT_NE(bare->getContainer(), nullptr);
    // The earlier moveToPage(1) is not remembered: the strip starts on page 0 once it has pages.
    EXPECT_EQ(bare->getCurrentPage(), 0);
}

TEST_F(PagedScrollViewTest, ZeroSizedPagesSnapBackInsteadOfDividingByZero) {
    // A page width of zero would be the divisor when a drag is turned into pages. The empty view
    // size also leaves the strip unclipped, so the drag does reach it.
    kzq::PagedScrollView* view =
        kzq::PagedScrollView::create(kzq::kScrollHorizontal, 4, engine::Size(), engine::Size());
    scene->addChild(view);
    dragBy(engine::Vec2(-150, 0));
    EXPECT_EQ(view->getCurrentPage(), 0);
}

}  // namespace
}  // namespace uitest
