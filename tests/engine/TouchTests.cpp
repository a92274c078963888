/*
 * Sends touches, keys and custom events through the event dispatcher and compares the order of the
 * calls with an expected list. Most touch tests hang recording listeners on nodes with listen(),
 * act through the tester and then read the shared Calls log, clearing it between stages. Nodes are
 * asked from the topmost down, and a listener that claims a touch at its begin gets the later
 * phases. The last test checks how the view turns frame pixels into design points, on which touch
 * positions depend.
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

using Calls = std::vector<std::string>;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

// A touch listener on `node` that records every call as "<name>:<phase>".
EventListenerTouchOneByOne* listen(Node* node, const std::string& name, Calls* calls, bool claims, bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // Copies the name, so a temporary string may be passed in, but holds `calls` as a bare
    // pointer: the log must outlive the last touch sent. Tests may replace these callbacks on the
    // returned listener.
    listener->onTouchBegan = [=](Touch*, Event*) {
        calls->push_back(name + ":began");
        return claims;
    };
    listener->onTouchMoved = [=](Touch*, Event*) { calls->push_back(name + ":moved"); };
    listener->onTouchEnded = [=](Touch*, Event*) { calls->push_back(name + ":ended"); };
    listener->onTouchCancelled = [=](Touch*, Event*) { calls->push_back(name + ":cancelled"); };
    if (node) {
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    return listener;
}

// A popup that claims every touch, as modal layers do.
class ModalProbe : public Layer {
public:
    static ModalProbe* create(Calls* calls) {
        auto* layer = new ModalProbe(calls);
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Moves and cancels are not overridden, so they leave no entry in the log.
    bool onTouchBegan(Touch*, Event*) override {
        calls_->push_back("modal:began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { calls_->push_back("modal:ended"); }

private:
    explicit ModalProbe(Calls* calls) : calls_(calls) {}
    // Not owned; the test's log has to outlive the layer's use.
    Calls* calls_;
};

TEST(TouchTest, APopupsOwnButtonIsAskedBeforeThePopupThatClaimsEverything) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    Layer* screen = Layer::create();
    scene->addChild(screen);
    listen(screen, "screen", &calls, true, true);
    ModalProbe* popup = ModalProbe::create(&calls);
    // Drawn over the screen, which has order 0, and so asked before it. The button is a child
    // drawn above the popup and comes earlier still.
    scene->addChild(popup, 999);
    Node* button = Node::create();
    popup->addChild(button);
    listen(button, "button", &calls, true, true);

    tester.tap(Vec2(10, 10));
    EXPECT_EQ(calls, Calls({"button:began", "button:ended"}));

    // A touch the button does not want goes to the popup, never to the screen below.
    calls.clear();
    dispatcher()->removeEventListenersForTarget(button);
    // Swallows but does not claim, so the touch goes on to the popup. The popup claims it and the
    // screen hears nothing.
    listen(button, "button", &calls, false, true);
    tester.tap(Vec2(10, 10));
    EXPECT_EQ(calls, Calls({"button:began", "modal:began", "modal:ended"}));

    calls.clear();
    // Takes the popup and the button below it off stage, and their listeners fall silent with
    // them.
    popup->removeFromParent();
    tester.tap(Vec2(10, 10));
    EXPECT_EQ(calls, Calls({"screen:began", "screen:ended"}));
}

TEST(TouchTest, ListenersAreAskedInReverseDrawingOrderBetweenFixedPriorities) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    Node* back = Node::create();
    Node* a = Node::create();
    Node* aChild = Node::create();
    Node* aUnder = Node::create();
    Node* b = Node::create();
    // Drawing order from the bottom up is back, scene, aUnder, a, aChild, b: children with a
    // negative order are drawn before their parent, the others after it, and equal orders go by
    // arrival. The expected calls are this list reversed.
    scene->addChild(back, -1);
    scene->addChild(a);
    a->addChild(aChild);
    a->addChild(aUnder, -1);
    scene->addChild(b);
    // The first entry spells out its pair type because the element type of the list is deduced
    // from it; the bare {a, "a"} entries cannot supply one. No listener claims, so the touch
    // travels through all of them.
    for (auto [node, name] : {std::pair<Node*, const char*>{back, "back"},
                              {a, "a"},
                              {aChild, "aChild"},
                              {aUnder, "aUnder"},
                              {b, "b"},
                              {scene, "scene"}}) {
        listen(node, name, &calls, false, false);
    }
    // Fixed priorities run from low to high, with the negative ones before every node and the
    // positive ones after.
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed+5", &calls, false, false), 5);
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed-999", &calls, false, false), -999);
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed-1", &calls, false, false), -1);
    tester.touchBegan(Vec2(1, 1));
    EXPECT_EQ(calls, Calls({"fixed-999:began", "fixed-1:began", "b:began", "aChild:began", "a:began", "aUnder:began",
                            "scene:began", "back:began", "fixed+5:began"}));

    LogCapture capture;
    // Priority 0 is refused with an error; that place between the negative and positive numbers
    // belongs to the nodes.
    dispatcher()->addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 0);
    EXPECT_EQ(capture.count("error:EventDispatcher::addEventListenerWithFixedPriority"), 1u);
}

TEST(TouchTest, EveryClaimantOfAnUnswallowedTouchFollowsIt) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    Layer* pager = Layer::create();
    scene->addChild(pager);
    listen(pager, "pager", &calls, true, true);
    Node* button = Node::create();
    pager->addChild(button);
    listen(button, "button", &calls, true, false);  // a scroll-safe button does not swallow

    // Split into two moves. In each phase the button is called before the pager, the order in
    // which they claimed the touch.
    tester.drag(Vec2(100, 100), Vec2(60, 100), 2);
    EXPECT_EQ(calls, Calls({"button:began", "pager:began", "button:moved", "pager:moved", "button:moved", "pager:moved",
                            "button:ended", "pager:ended"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST(TouchTest, TwoFingersAreTrackedApartAndStrayPhasesAreIgnored) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    auto* listener = listen(scene, "scene", &calls, true, true);
    std::vector<Vec2> deltas;
    // Takes the place of the recording callback, so moves go into `deltas` and leave no trace in
    // `calls`.
    listener->onTouchMoved = [&deltas](Touch* touch, Event*) { deltas.push_back(touch->getDelta()); };
    tester.touchBegan(Vec2(10, 10), 1);
    tester.touchBegan(Vec2(100, 100), 2);
    tester.touchMoved(Vec2(15, 10), 1);
    tester.touchMoved(Vec2(100, 90), 2);
    // Each finger is measured from its own last position. Measured from finger 1 at (15, 10), the
    // second delta would be (85, 80) instead of (0, -10).
    EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(5, 0), Vec2(0, -10)}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);

    calls.clear();
    tester.touchEnded(Vec2(0, 0), 7);  // never went down
    EXPECT_TRUE(calls.empty());
    // Starts after the stray end, so the count below covers the repeated press alone.
    LogCapture capture;
    tester.touchBegan(Vec2(20, 20), 1);  // down again without an end: the old one is cancelled
    EXPECT_EQ(calls, Calls({"scene:cancelled", "scene:began"}));
    EXPECT_EQ(capture.count("error:EventDispatcher::dispatchTouch"), 1u);
}

TEST(TouchTest, ListenersOfNodesOffStageOrRemovedHearNothing) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    Node* node = Node::create();
    // The test keeps a reference of its own because the node spends time without a parent.
    node->retain();
    listen(node, "node", &calls, true, true);
    tester.tap(Vec2(1, 1));
    EXPECT_TRUE(calls.empty()) << "not on stage yet";

    scene->addChild(node);
    tester.tap(Vec2(1, 1));
    EXPECT_EQ(calls, Calls({"node:began", "node:ended"}));

    calls.clear();
    // Without cleanup the node leaves the stage but can be put back. The empty log at the end
    // covers two taps: one while it is off stage, one after it returns with its listeners removed.
    node->removeFromParentAndCleanup(false);
    tester.tap(Vec2(1, 1));
    scene->addChild(node);
    dispatcher()->removeEventListenersForTarget(node);
    EXPECT_TRUE(dispatcher()->getListenersForTarget(node).empty());
    tester.tap(Vec2(1, 1));
    EXPECT_TRUE(calls.empty());
    node->release();
}

TEST(TouchTest, ALayerCanTakeTouchesAgainAfterOtherCodeRemovedItsListener) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    ModalProbe* layer = ModalProbe::create(&calls);
    scene->addChild(layer);
    EXPECT_TRUE(layer->isTouchEnabled());
    layer->setSwallowsTouches(false);
    EXPECT_FALSE(layer->getTouchListener()->isSwallowTouches());
    dispatcher()->removeEventListenersForTarget(layer);  // as a widget replacing the engine's listener does
    // The answer follows the listener's real registration and not just the last setTouchEnabled
    // call. This is what lets setTouchEnabled(true) below register a listener again.
    EXPECT_FALSE(layer->isTouchEnabled());
    tester.tap(Vec2(1, 1));
    EXPECT_TRUE(calls.empty());
    layer->setTouchEnabled(true);
    tester.tap(Vec2(1, 1));
    EXPECT_EQ(calls, Calls({"modal:began", "modal:ended"}));
    layer->setTouchEnabled(false);
    EXPECT_EQ(layer->getTouchListener(), nullptr);
}

TEST(TouchTest, ListenersChangedDuringADispatchTakeEffectAfterIt) {
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    Node* top = Node::create();
    Node* below = Node::create();
    scene->addChild(below);
    // Added after `below`, so it is drawn above it and asked first. Neither listener swallows, so
    // `below` would be next in turn if it were not removed.
    scene->addChild(top);
    auto* topListener = listen(top, "top", &calls, true, false);
    EventListenerTouchOneByOne* belowListener = listen(below, "below", &calls, true, false);
    topListener->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top:began");
        dispatcher()->removeEventListener(belowListener);  // removed: hears nothing more
        listen(scene, "new", &calls, true, false);         // added: hears the next touch
        return true;
    };
    tester.tap(Vec2(1, 1));
    EXPECT_EQ(calls, Calls({"top:began", "top:ended"}));
    calls.clear();
    // Must be replaced before the second tap, or the old callback would remove belowListener again
    // and add a second "new". It now declines, so no "top:ended" follows.
    topListener->onTouchBegan = [&calls](Touch*, Event*) {
        calls.push_back("top:began");
        return false;
    };
    tester.tap(Vec2(1, 1));
    EXPECT_EQ(calls, Calls({"top:began", "new:began", "new:ended"}));
}

TEST(KeyboardTest, BackKeyListenerAtFixedPriorityActsOnRelease) {
    EngineTester tester;
    tester.runScene(Scene::create());
    Calls calls;
    auto* quit = EventListenerKeyboard::create();
    quit->onKeyReleased = [&calls](KeyCode key, Event*) {
        // Compares the bare number. As the test sends KeyCode::Back and expects the dialog, it
        // also holds Back to the value 6.
        if (static_cast<int>(key) == 6) calls.push_back("quit dialog");
    };
    dispatcher()->addEventListenerWithFixedPriority(quit, -999);
    auto* later = EventListenerKeyboard::create();
    later->onKeyReleased = [&calls](KeyCode, Event*) { calls.push_back("later"); };
    dispatcher()->addEventListenerWithFixedPriority(later, 1);

    tester.keyPressed(KeyCode::Back);
    EXPECT_TRUE(calls.empty()) << "a press alone does nothing";
    tester.keyReleased(KeyCode::Back);
    // A different key: the first listener ignores it and the second logs it, hence "later" twice.
    tester.keyReleased(static_cast<KeyCode>(4));
    EXPECT_EQ(calls, Calls({"quit dialog", "later", "later"}));

    calls.clear();
    quit->onKeyReleased = [&calls](KeyCode, Event* event) {
        calls.push_back("quit dialog");
        // Keeps the release from the listener at priority 1. Without this call a key reaches both,
        // as in the first half of the test.
        event->stopPropagation();
    };
    tester.pressKey(KeyCode::Back);
    EXPECT_EQ(calls, Calls({"quit dialog"}));
}

TEST(CustomEventTest, ComeToForegroundReachesItsListenersByName) {
    EngineTester tester;
    Calls calls;
    EventListenerCustom* card = dispatcher()->addCustomEventListener(
        EventCustom::kComeToForeground, [&calls](EventCustom* event) { calls.push_back(event->getEventName()); });
    dispatcher()->addCustomEventListener("other", [&calls](EventCustom*) { calls.push_back("other"); });
    // Sent by its literal text while the listener was added through the constant, so the two must
    // stay equal.
    tester.dispatchCustomEvent("event_come_to_foreground");
    EXPECT_EQ(calls, Calls({"event_come_to_foreground"}));
    dispatcher()->removeEventListener(card);
    tester.dispatchCustomEvent(EventCustom::kComeToForeground);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(GLViewTest, ShowAllFitsTheDesignAreaAndConvertsTouches) {
    EngineTester tester;
    struct Case {
        Size frame;
        float scale;
        Rect viewPort;
    };
    // The scale is the smaller of width / 480 and height / 320, and the rest is split into two
    // equal bars. For 1280 x 720 that is min(2.667, 2.25) = 2.25: the area is 1080 wide and 200
    // pixels are left over, 100 on each side.
    const Case cases[] = {
        {Size(960, 640), 2.0f, Rect(0, 0, 960, 640)},
        {Size(1280, 720), 2.25f, Rect(100, 0, 1080, 720)},
        {Size(800, 480), 1.5f, Rect(40, 0, 720, 480)},
        {Size(1024, 768), 1024.0f / 480.0f, Rect(0, (768 - 682.6667f) / 2, 1024, 682.6667f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        GLView* view = GLView::createWithFrameSize(c.frame);
        view->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        // The port is measured from the bottom of the frame while frame pixels count from the top,
        // hence the subtraction from the frame height below.
        const Rect port = view->getViewPortRect();
        EXPECT_TRUE(port.origin.fuzzyEquals(c.viewPort.origin, 1e-3f));
        EXPECT_TRUE(port.size.fuzzyEquals(c.viewPort.size, 1e-3f));
        EXPECT_EQ(view->getVisibleSize(), Size(480, 320));
        // The top-left pixel of the design area is the design point (0, 320).
        const Vec2 topLeft(port.getMinX(), c.frame.height - port.getMaxY());
        EXPECT_TRUE(view->convertFrameToDesign(topLeft).fuzzyEquals(Vec2(0, 320), 1e-3f));
    }

    Scene* scene = tester.runScene(Scene::create());
    Calls calls;
    auto* listener = listen(scene, "scene", &calls, true, true);
    Vec2 at;
    listener->onTouchBegan = [&at](Touch* touch, Event*) {
        at = touch->getLocation();
        return true;
    };
    // Goes in at the view, in frame pixels, so the conversion is part of the path: at scale 2,
    // (480, 320) becomes (240, 160).
    Director::getInstance()->getOpenGLView()->handleTouch(EventTouch::Phase::Began, 0, 480, 320);
    EXPECT_EQ(at, Vec2(240, 160)) << "the centre of the default 960 x 640 frame";
}

}  // namespace
