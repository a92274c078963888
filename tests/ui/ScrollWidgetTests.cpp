// The scroll-safe button and menu: a press given up after a move of more than 10
// points, kept within 10, and the same touch reaching the paged strip below them.
#include <string>

#include "engine/ui/MenuItemImage.h"
#include "kzq/ui/PagedScrollContainer.h"
#include "kzq/ui/PagedScrollView.h"
#include "kzq/ui/ScrollControlButton.h"
#include "kzq/ui/ScrollMenu.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Presses a button and a menu with scripted touches and counts the presses that get through, alone
// and with a paged strip under the same finger. The helpers build a widget at one shared point and
// leave adding it to the scene, or to the strip's container, to the test. A press must be dropped
// once the finger strays too far, while the strip keeps receiving that touch and turns its page.
const engine::Vec2 kAt(240, 160);

class ScrollWidgetTest : public UiTest {
protected:
    // The handler keeps the pointer, so the counter has to outlive the button's last touch. The
    // caller adds the button to a parent.
    kzq::ScrollControlButton* makeButton(int* presses) {
        kzq::ScrollControlButton* button = kzq::ScrollControlButton::create("spin", "Arial", 20);
        button->setPreferredSize(engine::Size(100, 60));
        button->setPosition(kAt);
        button->addHandlerForControlEvents(
            scene, "press", [presses](engine::Ref*, engine::Control::EventType) { ++*presses; },
            engine::Control::EventType::TOUCH_UP_INSIDE);
        return button;
    }
    kzq::ScrollMenu* makeMenu(int* presses) {
        // The count goes up when the item is activated, so a press the menu gave up leaves it
        // unchanged.
        auto* item =
            engine::MenuItemImage::create("img/tile.png", "img/tile.png", [presses](engine::Ref*) { ++*presses; });
        kzq::ScrollMenu* menu = kzq::ScrollMenu::createWithItem(item);
        menu->setPosition(kAt);
        return menu;
    }
    // Down at kAt, moves to each point, up at the last.
    void press(const std::vector<engine::Vec2>& offsets) {
        tester.touchBegan(kAt);
        engine::Vec2 last = kAt;
        for (const engine::Vec2& offset : offsets) {
            // Offsets are measured from kAt, not from the previous point: {10.5, 0} then {0, 0}
            // ends where it began. With no offsets this is a plain tap.
            last = kAt + offset;
            tester.touchMoved(last);
        }
        tester.touchEnded(last);
    }
};

TEST_F(ScrollWidgetTest, APressIsGivenUpOnceTheFingerHasMovedMoreThanTenPoints) {
    struct Case {
        std::vector<engine::Vec2> moves;
        int presses;
    };
    // The straight-line distance from the start counts, in whatever direction: (6, 8) is the
    // square root of 36 + 64, which is 10 and still a press, while 10.5 downwards is not.
    const Case cases[] = {
        {{}, 1},
        {{engine::Vec2(9, 0)}, 1},
        {{engine::Vec2(6, 8)}, 1},  // exactly 10
        {{engine::Vec2(11, 0)}, 0},
        {{engine::Vec2(0, -10.5f)}, 0},
        {{engine::Vec2(10.5f, 0), engine::Vec2(0, 0)}, 0},  // coming back does not help
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "moves " << c.moves.size()
                                        << (c.moves.empty() ? 0.0f : c.moves.front().length()));
        int buttonPresses = 0;
        kzq::ScrollControlButton* button = makeButton(&buttonPresses);
        scene->addChild(button);
        press(c.moves);
        EXPECT_EQ(buttonPresses, c.presses);
        // Holds for both outcomes: tracking ends with the lift if the press was not given up
        // before.
        EXPECT_FALSE(button->isTracking());
        // The menu is placed at the same point, so the button must be gone before the touches are
        // repeated.
        button->removeFromParent();

        int menuPresses = 0;
        kzq::ScrollMenu* menu = makeMenu(&menuPresses);
        scene->addChild(menu);
        press(c.moves);
        EXPECT_EQ(menuPresses, c.presses);
        menu->removeFromParent();
    }
}

TEST_F(ScrollWidgetTest, ATouchSizeRefusesTouchesBeyondItsUpperEdges) {
    int presses = 0;
    kzq::ScrollControlButton* button = makeButton(&presses);
    // The touch area is measured from the button's origin, so it covers 190..240 by 130..160. The
    // tap at (280, 140) is 90 in from the left, over 50, and the one at (200, 185) is 45 above the
    // tap row, 55 up, over 30. Both are still within the 100 by 60 button.
    button->setTouchSize(engine::Size(50, 30));
    scene->addChild(button);
    // The button spans 190..290 x 130..190; its origin is the bottom-left corner.
    tester.tap(engine::Vec2(200, 140));
    tester.tap(engine::Vec2(280, 140));  // beyond the touch width
    tester.tap(engine::Vec2(200, 185));  // beyond the touch height
    EXPECT_EQ(presses, 1);
}

TEST_F(ScrollWidgetTest, ButtonAndStripBelowItBothFollowTheSameTouch) {
    kzq::PagedScrollView* strip =
        kzq::PagedScrollView::create(kzq::kScrollHorizontal, 3, engine::Size(480, 320), engine::Size(480, 320));
    scene->addChild(strip);
    int presses = 0;
    kzq::ScrollControlButton* button = makeButton(&presses);
    // As a child of the container the button moves with the strip; at page 0 it lies at kAt on the
    // screen.
    strip->getContainer()->addChild(button);
    int menuPresses = 0;
    kzq::ScrollMenu* menu = makeMenu(&menuPresses);
    // Centred 100 points higher, clear of the button, whose top edge is at 190.
    menu->setPosition(kAt + engine::Vec2(0, 100));
    strip->getContainer()->addChild(menu);

    tester.touchBegan(kAt);
    EXPECT_TRUE(button->isTracking());
    // One move does both jobs: 200 points is over the 10 that end the press and over 160, a third
    // of the 480-point page.
    tester.touchMoved(kAt + engine::Vec2(-200, 0));
    EXPECT_FALSE(button->isTracking());
    EXPECT_EQ(strip->getContainer()->getPosition(), engine::Vec2(-200, 0));
    tester.touchEnded(kAt + engine::Vec2(-200, 0));
    tester.advance(kzq::PagedScrollView::kSnapSeconds);
    EXPECT_EQ(strip->getCurrentPage(), 1);
    EXPECT_EQ(presses, 0);

    // Brings the menu back under the tap point at once; an animated move would leave the strip
    // refusing touches.
    strip->moveToPage(0, false);
    tester.tap(kAt + engine::Vec2(0, 100));  // a tap still presses the menu item on the strip
    EXPECT_EQ(menuPresses, 1);
    tester.advance(kzq::PagedScrollView::kSnapSeconds);
    EXPECT_EQ(strip->getCurrentPage(), 0);
}

TEST_F(ScrollWidgetTest, EnablingTouchAgainKeepsTheNonSwallowingListener) {
    int presses = 0;
    kzq::ScrollControlButton* button = makeButton(&presses);
    scene->addChild(button);
    button->setTouchEnabled(false);
    // Must not count while touch is disabled; the final check for zero presses covers this tap
    // too.
    tester.tap(kAt);
    button->setTouchEnabled(true);
    kzq::PagedScrollView* strip =
        kzq::PagedScrollView::create(kzq::kScrollHorizontal, 2, engine::Size(480, 320), engine::Size());
    // The lower order puts the strip behind the button, so the button is offered the touch first.
    // A listener that swallowed it would leave the strip on page 0.
    scene->addChild(strip, -1);
    tester.drag(kAt, kAt + engine::Vec2(-300, 0), 3);
    tester.advance(kzq::PagedScrollView::kSnapSeconds);
    EXPECT_EQ(strip->getCurrentPage(), 1);  // the button let the touch through
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace uitest
