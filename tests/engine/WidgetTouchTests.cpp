/*
 * Drives menus, buttons and a touch-swallowing layer with synthetic touches and checks who
 * receives each one and in what order. Each test runs a scene inside an EngineTester and sends it
 * taps or separate down, move, up and cancel steps. Handlers append short strings to a shared
 * list, so one comparison covers both the order of the calls and the absence of unexpected ones.
 * The art folder and the event list are declared before the tester, so they are destroyed after it
 * and outlive the scene nodes that point to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArtFolder.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using enginetest::ArtFolder;
using Events = std::vector<std::string>;

// A popup-like layer that claims and swallows every touch, noting what it gets.
class ClaimAllLayer : public Layer {
public:
    // The returned layer is autoreleased and has no lasting owner until it is added to a parent,
    // so callers add it before the next step. It keeps the raw events pointer, so the list must
    // outlive the layer.
    static ClaimAllLayer* create(Events* events) {
        auto* layer = new ClaimAllLayer(events);
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Returning true claims the touch, which is why an ended call follows. A "layer:began" in the
    // list therefore means that no menu or button took the touch first.
    bool onTouchBegan(Touch*, Event*) override {
        events_->push_back("layer:began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { events_->push_back("layer:ended"); }

private:
    explicit ClaimAllLayer(Events* events) : events_(events) {}
    Events* events_;
};

// A 64 x 64 item (placeholder art) at a point of the window, in its own menu.
MenuItemImage* itemAt(Node* parent, const Vec2& point, const std::string& name, Events* events) {
    // The callback copies the name but holds the list by pointer, so the string argument may be a
    // temporary while the list must outlive the item. For "close" the art is img/close_up.png and
    // img/close_down.png, and a press records "close:activated".
    MenuItemImage* item = MenuItemImage::create("img/" + name + "_up.png", "img/" + name + "_down.png",
                                                [events, name](Ref*) { events->push_back(name + ":activated"); });
    // The menu, not the item, is placed at the point and added to the parent, so the returned item
    // is a grandchild of that parent. Each call makes a new menu, so two items from this helper
    // never share one.
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(point);
    parent->addChild(menu);
    return item;
}

// A state without a case of its own also reads as "normal", so that word in an expected list does
// not by itself rule out an unlisted state.
const char* stateName(Control::State state) {
    switch (state) {
        case Control::State::HIGH_LIGHTED: return "highlighted";
        case Control::State::DISABLED: return "disabled";
        case Control::State::SELECTED: return "selected";
        default: return "normal";
    }
}

// Records each control event together with the state the button has while its handlers run. An
// entry such as "exit/normal" thus proves that the button left the highlighted state before it
// notified its target.
class ButtonWatcher : public Ref {
public:
    static ButtonWatcher* create() {
        auto* watcher = new ButtonWatcher();
        watcher->autorelease();
        return watcher;
    }
    void onEvent(Ref* sender, Control::EventType event) {
        // The comparison is by equality, so the handler expects one event kind per call; a
        // combined mask would match no entry and record nothing.
        static const std::pair<Control::EventType, const char*> names[] = {
            {Control::EventType::TOUCH_DOWN, "down"},
            {Control::EventType::DRAG_INSIDE, "dragInside"},
            {Control::EventType::DRAG_OUTSIDE, "dragOutside"},
            {Control::EventType::DRAG_ENTER, "enter"},
            {Control::EventType::DRAG_EXIT, "exit"},
            {Control::EventType::TOUCH_UP_INSIDE, "upInside"},
            {Control::EventType::TOUCH_UP_OUTSIDE, "upOutside"},
            {Control::EventType::TOUCH_CANCEL, "cancel"},
        };
        for (const auto& name : names) {
            if (name.first == event) {
                // The cast is unchecked, so this watcher may only be registered with a
                // ControlButton.
                auto* button = static_cast<ControlButton*>(sender);
                events.push_back(std::string(name.second) + "/" + stateName(button->getState()));
            }
        }
    }
    Events events;
};

TEST(WidgetTouchTest, MenusAndButtonsWinOverAPopupLayerThatClaimsEveryTouch) {
    ArtFolder art;
    Events events;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    ClaimAllLayer* popup = ClaimAllLayer::create(&events);
    // The widgets are children of the layer that claims everything, so they can only get a touch
    // if they are asked before it.
    scene->addChild(popup, 999);
    itemAt(popup, Vec2(100, 100), "close", &events);
    ControlButton* button = ControlButton::create(Scale9Sprite::create("img/btn.png"));
    button->setPosition(Vec2(300, 100));
    button->addHandlerForControlEvents(
        nullptr, "press", [&events](Ref*, Control::EventType) { events.push_back("button:pressed"); },
        Control::EventType::TOUCH_UP_INSIDE);
    popup->addChild(button);

    tester.tap(Vec2(110, 90));   // on the item
    tester.tap(Vec2(300, 120));  // on the button
    tester.tap(Vec2(200, 250));  // on the popup's own area
    // The first two taps leave no layer entries: a touch taken by the item or the button is not
    // also offered to the layer. Only the third tap, which hits neither widget, yields the began
    // and ended pair.
    EXPECT_EQ(events, (Events{"close:activated", "button:pressed", "layer:began", "layer:ended"}));

    // A hidden menu or button (or a hidden ancestor) lets the touch through to the layer.
    events.clear();
    button->setVisible(false);
    tester.tap(Vec2(300, 100));
    // Visibility is restored before the button is disabled, so the second tap tests the disabled
    // state alone. Each of the two taps should then add one began and ended pair for the layer.
    button->setVisible(true);
    button->setEnabled(false);
    tester.tap(Vec2(300, 100));
    EXPECT_EQ(events, (Events{"layer:began", "layer:ended", "layer:began", "layer:ended"}));
}

TEST(WidgetTouchTest, MenuSelectsOnDownFollowsTheFingerAndActivatesOnUp) {
    ArtFolder art;
    Events events;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    MenuItemImage* left = itemAt(scene, Vec2(100, 100), "left", &events);
    MenuItemImage* right = itemAt(scene, Vec2(300, 100), "right", &events);
    // The coordinates below rely on this size. At 64 wide, x=200 is 100 units from either menu's
    // point and so lies outside both items.
    ASSERT_EQ(left->getContentSize(), Size(64, 64));

    // The selected flag and the visible image must change together on every move, not just at the
    // start and end of the touch. This gesture ends back on the item, so it is the one that
    // activates.
    tester.touchBegan(Vec2(100, 100));
    EXPECT_TRUE(left->isSelected());
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    tester.touchMoved(Vec2(200, 100));  // off every item: nothing selected
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    tester.touchMoved(Vec2(105, 95));  // back on
    EXPECT_TRUE(left->isSelected());
    tester.touchEnded(Vec2(105, 95));
    EXPECT_FALSE(left->isSelected());

    tester.touchBegan(Vec2(100, 100));
    tester.touchMoved(Vec2(200, 100));
    tester.touchEnded(Vec2(200, 100));  // lifted off the item: no press
    tester.touchBegan(Vec2(100, 100));
    tester.touchCancelled(Vec2(100, 100));  // cancelled: no press
    tester.touchBegan(Vec2(100, 100));
    tester.touchMoved(Vec2(300, 110));  // the menus are separate: the left one keeps the touch
    tester.touchEnded(Vec2(300, 110));
    // The last gesture ends over the right item, yet that item is neither selected nor activated,
    // because the touch began in the other menu.
    EXPECT_FALSE(right->isSelected());

    right->setEnabled(false);
    tester.tap(Vec2(300, 100));
    // Only the first gesture leaves an entry. Lifting outside, cancelling, ending over the other
    // menu and tapping the disabled item must all add nothing.
    EXPECT_EQ(events, (Events{"left:activated"}));
}

TEST(WidgetTouchTest, ControlButtonSendsEventsAndShowsItsStates) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    // The title given here serves the normal state. The highlighted state gets its own title,
    // colour and background below, so a press must swap all three and a release must bring "OK"
    // back.
    ControlButton* button = ControlButton::create("OK", "Helvetica", 20);
    Scale9Sprite* normal = Scale9Sprite::create("img/btn_up.png");
    Scale9Sprite* pressed = Scale9Sprite::create("img/btn_down.png");
    button->setBackgroundSpriteForState(normal, Control::State::NORMAL);
    button->setBackgroundSpriteForState(pressed, Control::State::HIGH_LIGHTED);
    button->setTitleForState("Pressed", Control::State::HIGH_LIGHTED);
    button->setTitleColorForState(Color3B(255, 255, 0), Control::State::HIGH_LIGHTED);
    button->setPosition(Vec2(240, 160));
    scene->addChild(button);
    ButtonWatcher* watcher = ButtonWatcher::create();
    // Event kinds are flags, so one registration can cover all eight and a later removal can take
    // out a single one.
    const Control::EventType all = Control::EventType::TOUCH_DOWN | Control::EventType::DRAG_INSIDE |
                                   Control::EventType::DRAG_OUTSIDE | Control::EventType::DRAG_ENTER |
                                   Control::EventType::DRAG_EXIT | Control::EventType::TOUCH_UP_INSIDE |
                                   Control::EventType::TOUCH_UP_OUTSIDE | Control::EventType::TOUCH_CANCEL;
    button->addTargetWithActionForControlEvents(watcher, &ButtonWatcher::onEvent, all);
    EXPECT_EQ(button->getContentSize(), Size(64, 64)) << "the background is larger than title and margins";
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");

    tester.touchBegan(Vec2(240, 160));
    EXPECT_EQ(button->getTitleLabel()->getString(), "Pressed");
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B(255, 255, 0));
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // With the 64 x 64 button at (240, 160), the point (250, 170) is inside, while x=400 and x=410
    // are outside. The four moves thus give dragInside, exit, dragOutside and enter: crossing the
    // edge is reported once, and further moves on the same side are reported as drags.
    tester.touchMoved(Vec2(250, 170));
    tester.touchMoved(Vec2(400, 170));
    tester.touchMoved(Vec2(410, 170));
    tester.touchMoved(Vec2(250, 170));
    tester.touchEnded(Vec2(250, 170));
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");
    tester.touchBegan(Vec2(240, 160));
    // There is no move before this release, so the touch goes straight from down to upOutside
    // without an exit event.
    tester.touchEnded(Vec2(400, 160));
    tester.touchBegan(Vec2(240, 160));
    tester.touchCancelled(Vec2(240, 160));
    EXPECT_EQ(watcher->events, (Events{"down/highlighted", "dragInside/highlighted", "exit/normal",
                                       "dragOutside/normal", "enter/highlighted", "upInside/normal", "down/highlighted",
                                       "upOutside/normal", "down/highlighted", "cancel/normal"}));

    watcher->events.clear();
    // Only the down flag is removed from the registration. The next tap must still report
    // upInside, while the tap on the disabled button reports nothing, which leaves one entry.
    button->removeTargetWithActionForControlEvents(watcher, &ButtonWatcher::onEvent, Control::EventType::TOUCH_DOWN);
    tester.tap(Vec2(240, 160));
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), Control::State::DISABLED);
    EXPECT_EQ(button->getBackgroundSprite(), normal) << "no disabled background: the normal one";
    tester.tap(Vec2(240, 160));
    EXPECT_EQ(watcher->events, (Events{"upInside/normal"}));
}

TEST(WidgetTouchTest, ButtonRemovingItsPopupFromItsPressIsSafe) {
    ArtFolder art;
    Events events;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    ClaimAllLayer* popup = ClaimAllLayer::create(&events);
    scene->addChild(popup, 999);
    ControlButton* close = ControlButton::create("X", "Helvetica", 20);
    close->setPreferredSize(Size(40, 40));
    close->setPosition(Vec2(20, 20));
    // This handler detaches the popup, and the button with it, while the button is still sending
    // its event. The second handler, registered for the same event, shows that the sending goes on
    // to the end.
    close->addHandlerForControlEvents(
        nullptr, "close", [popup](Ref*, Control::EventType) { popup->removeFromParent(); },
        Control::EventType::TOUCH_UP_INSIDE);
    close->addHandlerForControlEvents(
        nullptr, "after", [&events](Ref*, Control::EventType) { events.push_back("after"); },
        Control::EventType::TOUCH_UP_INSIDE);
    popup->addChild(close);
    EXPECT_EQ(close->getContentSize(), Size(40, 40));
    tester.tap(Vec2(20, 20));
    tester.step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(events, (Events{"after"})) << "handlers of one press all run";
    // The popup is gone, so this tap must reach neither handler and the list keeps its single
    // entry.
    tester.tap(Vec2(20, 20));
    EXPECT_EQ(events.size(), 1u);

    // A popup that is the handler's target may still use itself once removed.
    ClaimAllLayer* other = ClaimAllLayer::create(&events);
    scene->addChild(other, 999);
    ControlButton* action = ControlButton::create("A", "Helvetica", 20);
    action->setPreferredSize(Size(40, 40));
    action->setPosition(Vec2(20, 20));
    // The layer is passed as the target here, unlike the null targets above. The captured pointer
    // does not keep it alive, so reading its parent after the removal relies on the target being
    // held for the length of the call.
    action->addHandlerForControlEvents(
        other, "act",
        [other, &events](Ref*, Control::EventType) {
            other->removeFromParent();
            events.push_back(other->getParent() == nullptr ? "removed, still readable" : "still shown");
        },
        Control::EventType::TOUCH_UP_INSIDE);
    other->addChild(action);
    tester.step();  // the scene holds the only reference now
    tester.tap(Vec2(20, 20));
    tester.step();
    EXPECT_EQ(events, (Events{"after", "removed, still readable"}));
}

}  // namespace
