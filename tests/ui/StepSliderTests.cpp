// The step slider under touches: its range from the thumb's size, the step a
// drag reaches (one per move, past two thirds of a step), the snap on release
// and the change events; and the menu that keeps where its touch was lifted.
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/ui/StepSlider.h"
#include "kzq/ui/StepSliderThumbBtn.h"
#include "kzq/ui/TouchPosMenu.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using kzq::StepSlider;

// Art of a given size in points, in the texture cache under its path.
void art(const std::string& path, float width, float height) {
    // Image sizes are in pixels, so points are multiplied by the content scale for the art to
    // measure the requested size in points.
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    engine::Image image;
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(
        image.initWithColor(static_cast<int>(width * scale), static_cast<int>(height * scale), 90, 90, 90, 255));
    engine::TextureCache::getInstance()->addImage(image, path);
}

// The slider's positions are local to it, so a touch point on the screen is this origin plus the
// local one.
const engine::Vec2 kSliderOrigin(80, 100);

class StepSliderTest : public UiTest {
protected:
    // The length runs along the orientation; the other side of the background is 30, less than the
    // 40-point thumb.
    StepSlider* addSlider(kzq::StepSliderOrientation orientation, float length) {
        const bool horizontal = orientation == kzq::kStepSliderHorizontal;
        art("ui/slider_bg.png", horizontal ? length : 30, horizontal ? 30 : length);
        // The art has to be in the cache before the slider is created, because its range is worked
        // out from these sizes.
        art("ui/thumb.png", 40, 40);
        art("ui/thumb_down.png", 40, 40);
        StepSlider* slider =
            StepSlider::create(orientation, 5, "ui/slider_bg.png", "ui/thumb.png", "ui/thumb_down.png");
        EXPECT_NE(slider, nullptr);
        slider->setPosition(kSliderOrigin);
        events.listen(*slider, {kzq::kEventTypeStepSliderChanged});
        scene->addChild(slider);
        return slider;
    }
    // In the slider's own coordinates, so it compares directly with step positions and not with
    // touch points.
    float thumbX(const StepSlider* slider) const { return slider->getThumb()->getPosition().x; }

    Recorder events;
};

TEST_F(StepSliderTest, TheRangeRunsBetweenHalfAThumbFromEachEnd) {
    StepSlider* slider = addSlider(kzq::kStepSliderHorizontal, 300);
    // The thumb's centre travels 300 - 40 = 260 points, and 5 steps leave 4 gaps: 260 / 4 = 65.
    EXPECT_FLOAT_EQ(slider->getStepLength(), 65.0f);
    // Half a thumb from the left end, and half of the background's height of 30.
    EXPECT_EQ(slider->getCurStepPos(), engine::Vec2(20, 15));
    EXPECT_EQ(slider->getThumb()->getPosition(), engine::Vec2(20, 15));
    slider->setThumbPosOffset(10, 20);
    // The offsets shorten the travel at both ends: (260 - 10 - 20) / 4 = 57.5, and the first step
    // moves from 20 to 30.
    EXPECT_FLOAT_EQ(slider->getStepLength(), 57.5f);
    EXPECT_EQ(slider->getCurStepPos(), engine::Vec2(30, 15));
    EXPECT_EQ(slider->getThumb()->getPosition(), engine::Vec2(20, 15)) << "the thumb is not moved";

    // The travel is divided by the number of steps less one, so a single step is turned down at
    // creation.
    EXPECT_EQ(StepSlider::create(kzq::kStepSliderHorizontal, 1, "ui/slider_bg.png", "ui/thumb.png", "ui/thumb.png"),
              nullptr)
        << "one step has no length";
}

TEST_F(StepSliderTest, ADragChangesTheStepPastTwoThirdsAndTheLiftSnapsToIt) {
    // Each move is relative to the finger's last position, and the event count covers the drag and
    // the lift together.
    struct Case {
        const char* name;
        std::vector<float> moves;
        int stepDuringDrag;
        int stepAfter;
        float thumbAfter;
        size_t events;
    };
    // Two thirds of 65 is about 43.3, so 44 changes the step and 30 does not. Step n rests at 20 +
    // 65n: step 2 at 150, step 4 at 280. In the last case four moves reach step 4 and the fifth
    // sends no further event.
    const std::vector<Case> cases = {
        {"44 points: past two thirds of 65", {20, 24}, 1, 1, 85, 1},
        {"30 points: back to where it began", {30}, 0, 0, 20, 0},
        {"one fast move across three steps: one step, and one more on the lift", {200}, 1, 2, 150, 2},
        {"there and back", {50, -50}, 0, 0, 20, 2},
        {"past the end: held at the last step", {100, 100, 100, 100, 100}, 4, 4, 280, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepSlider* slider = addSlider(kzq::kStepSliderHorizontal, 300);
        // The recorder is shared by the sliders of this loop, so each case starts its count from
        // zero.
        events.names.clear();
        // The centre of the thumb on the screen; a touch elsewhere on the slider would not pick it
        // up.
        const engine::Vec2 start = kSliderOrigin + slider->getCurStepPos();
        tester.touchBegan(start);
        float x = start.x;
        for (float dx : c.moves) {
            x += dx;
            tester.touchMoved(engine::Vec2(x, start.y));
        }
        // Read before the lift, which may still change the step, as in the case of the single
        // 200-point move.
        EXPECT_EQ(slider->getCurStep(), c.stepDuringDrag);
        tester.touchEnded(engine::Vec2(x, start.y));
        EXPECT_EQ(slider->getCurStep(), c.stepAfter);
        EXPECT_FLOAT_EQ(thumbX(slider), c.thumbAfter);
        EXPECT_EQ(events.names.size(), c.events);
        slider->removeFromParent();
    }
}

TEST_F(StepSliderTest, AVerticalSliderMovesItsThumbAlongY) {
    StepSlider* slider = addSlider(kzq::kStepSliderVertical, 300);
    // The same half thumb and half background as in the horizontal case, with the axes swapped.
    EXPECT_EQ(slider->getCurStepPos(), engine::Vec2(15, 20));
    const engine::Vec2 start = kSliderOrigin + slider->getCurStepPos();
    tester.touchBegan(start);
    tester.touchMoved(start + engine::Vec2(0, 50));
    // While dragged, the thumb follows the finger freely: 20 + 50 = 70, between two steps. It
    // snaps to 20 + 65 = 85 on release.
    EXPECT_EQ(slider->getThumb()->getPosition(), engine::Vec2(15, 70));
    tester.touchEnded(start + engine::Vec2(0, 50));
    EXPECT_EQ(slider->getCurStep(), 1);
    EXPECT_EQ(slider->getThumb()->getPosition(), engine::Vec2(15, 85));
    EXPECT_EQ(events.names, std::vector<std::string>{kzq::kEventTypeStepSliderChanged});
}

TEST_F(StepSliderTest, ATouchBesideTheThumbDoesNotMoveIt) {
    StepSlider* slider = addSlider(kzq::kStepSliderHorizontal, 300);
    // The thumb covers 0..40 along the slider, so a touch at 200 misses it. A press on the bare
    // track does not make the thumb jump.
    tester.touchBegan(kSliderOrigin + engine::Vec2(200, 15));
    tester.touchMoved(kSliderOrigin + engine::Vec2(100, 15));
    tester.touchEnded(kSliderOrigin + engine::Vec2(100, 15));
    EXPECT_EQ(slider->getCurStep(), 0);
    EXPECT_FLOAT_EQ(thumbX(slider), 20);
    EXPECT_TRUE(events.names.empty());
}

TEST_F(UiTest, ATouchPosMenusItemReadsWhereTheTouchWasLifted) {
    art("ui/button.png", 100, 60);
    std::vector<engine::Vec2> seen;
    // Declared ahead of the items because their callbacks capture it by reference; it is set by
    // the time a touch can run them.
    kzq::TouchPosMenu* menu = nullptr;
    auto* first = engine::MenuItemImage::create("ui/button.png", "",
                                                [&](engine::Ref*) { seen.push_back(menu->getTouchEndPos()); });
    auto* second = engine::MenuItemImage::create("ui/button.png", "", [&](engine::Ref*) { seen.emplace_back(-1, -1); });
    second->setPosition(engine::Vec2(0, 100));
    // The null pointer ends the list of items and is not counted as a child.
    menu = kzq::TouchPosMenu::create(first, second, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getTouchEndPos(), engine::Vec2(0, 0));
    scene->addChild(menu);
    // The menu sits at the window centre (240, 160); the first item covers 190..290 x 130..190.
    tester.touchBegan(engine::Vec2(200, 140));
    tester.touchMoved(engine::Vec2(250, 150));
    // Began, moved and ended at three different points, so the recorded one can be told apart as
    // the lift. It must be stored before the item's callback runs, since the callback reads it.
    tester.touchEnded(engine::Vec2(281, 183));
    tester.tap(engine::Vec2(240, 260));
    // The pair (-1, -1) is a marker that the second item's callback ran, not a touch position.
    EXPECT_EQ(seen, (std::vector<engine::Vec2>{{281, 183}, {-1, -1}}));
    EXPECT_EQ(menu->getTouchEndPos(), engine::Vec2(240, 260));

    kzq::TouchPosMenu* single = kzq::TouchPosMenu::createWithItem(engine::MenuItemImage::create("ui/button.png", ""));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace uitest
