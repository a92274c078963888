// The busy indicator: one at a time, its time-out, its label, and the stop event with
// the replacement rule (the old indicator's stop reaches the new one's listeners,
// which are then dropped).
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/ui/IndicatorLayer.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Drives the indicator through its static calls, since the class itself keeps the one that is
// showing. Starting puts it on the given parent or, without one, on the running scene, and a
// second start takes the first one's place. Time-outs, labels and stop act on whichever indicator
// is current. The stop event comes later than the removal, when a frame frees the old indicator,
// so the listener case steps a frame before it counts.
const engine::Color4B kDim(0, 0, 0, 120);

class IndicatorLayerTest : public UiTest {
protected:
    // The current indicator is held by the class, not by the test, so one left showing would carry
    // over into the next test.
    void TearDown() override {
        kzq::IndicatorLayer::stop();
        UiTest::TearDown();
    }
    // One still icon without a spinner. A null parent means the running scene.
    static void start(engine::Node* parent = nullptr) {
        kzq::IndicatorLayer::start(engine::Sprite::create(), nullptr, parent, false, kDim);
    }
    // The stop listener that counts into `stops`.
    void listen(int* stops) {
        // The listener keeps the bare pointer, so the counter has to live until the listeners are
        // dropped. The test that uses this lets its stops be heard before its counters go out of
        // scope.
        kzq::IndicatorLayer::addStopListener(
            stops, [stops](kzq::WEvent*) { ++*stops; }, 0);
    }
};

TEST_F(IndicatorLayerTest, StartShowsOneOnTheRunningSceneAndStopRemovesIt) {
    start();
    kzq::IndicatorLayer* first = kzq::IndicatorLayer::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getLocalZOrder(), kzq::IndicatorLayer::kZOrder);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    // Starts without a stop in between: the single indicator found under the scene shows that the
    // first left the tree at once, although the two had different parents.
    start(holder);
    ASSERT_NE(kzq::IndicatorLayer::current(), nullptr);
    EXPECT_EQ(kzq::IndicatorLayer::current()->getParent(), holder);
    EXPECT_EQ(engine::testing::NodeFinder::findAllByClass<kzq::IndicatorLayer>(scene).size(), 1u);
    kzq::IndicatorLayer::stop();
    EXPECT_EQ(kzq::IndicatorLayer::current(), nullptr);
    EXPECT_TRUE(engine::testing::NodeFinder::findAllByClass<kzq::IndicatorLayer>(scene).empty());
    EXPECT_EQ(holder->getChildrenCount(), 0u);  // its dim layer went too
    kzq::IndicatorLayer::stop();                // none showing: nothing
}

TEST_F(IndicatorLayerTest, WithoutParentOrRunningSceneNothingShows) {
    // Ending the director leaves no running scene to fall back on, so with a null parent there is
    // nowhere to show.
    engine::Director::getInstance()->end();
    start();
    EXPECT_EQ(kzq::IndicatorLayer::current(), nullptr);
    kzq::IndicatorLayer::setTimeout(1.0f);  // nothing showing: nothing
    kzq::IndicatorLayer::setLabel(engine::Label::create());
}

TEST_F(IndicatorLayerTest, ATimeOutAboveOneHundredthStopsItAndSmallerOnesCancel) {
    struct Case {
        std::vector<float> timeouts;  // set in order, at once
        double runFor;
        bool stillShowing;
    };
    // The limit itself cancels: 0.01 never fires, even in 5 seconds, while 0.02 does. A later
    // value replaces the earlier one whether longer or shorter: after 1 then 2 it still shows at
    // 1.5, and after 3 then 0.5 it is gone at 0.5. A cancelling value also clears a running
    // time-out, as 1 then 0 shows.
    const Case cases[] = {
        {{0.02f}, 0.02, false},     {{0.02f}, 0.01, true},      {{0.01f}, 5.0, true},
        {{1.0f, 0.01f}, 5.0, true}, {{1.0f, 0.0f}, 5.0, true},  {{1.0f, -1.0f}, 5.0, true},
        {{1.0f, 2.0f}, 1.5, true},  {{1.0f, 2.0f}, 2.0, false}, {{3.0f, 0.5f}, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first=" << c.timeouts.front() << " count=" << c.timeouts.size());
        start();
        for (float seconds : c.timeouts) kzq::IndicatorLayer::setTimeout(seconds);
        tester.advance(c.runFor);
        EXPECT_EQ(kzq::IndicatorLayer::current() != nullptr, c.stillShowing);
        // Clears the cases that are still showing, and does nothing for those whose time ran out.
        kzq::IndicatorLayer::stop();
    }
}

TEST_F(IndicatorLayerTest, ItsStopIsHeardOnceAndThenEveryListenerIsDropped) {
    int before = 0;
    int after = 0;
    listen(&before);
    start();
    listen(&after);
    // Kept only to compare addresses. No frame runs before that comparison, so the old indicator
    // is not yet freed.
    kzq::IndicatorLayer* old = kzq::IndicatorLayer::current();
    start();  // replaces it; the old one goes when the frame frees it
    EXPECT_NE(kzq::IndicatorLayer::current(), old);
    EXPECT_EQ(before + after, 0);
    tester.step();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);  // registered for the new one, but it heard the old one's stop
    // The first stop event dropped both listeners, so the counts stay at 1 when the second
    // indicator goes.
    kzq::IndicatorLayer::stop();
    tester.step();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    int next = 0;
    listen(&next);
    start();
    kzq::IndicatorLayer::setTimeout(1.0f);
    tester.advance(1.0);
    // One more frame, so that an indicator removed by its time-out is freed and its stop event
    // sent.
    tester.step();
    EXPECT_EQ(kzq::IndicatorLayer::current(), nullptr);
    EXPECT_EQ(next, 1);
}

TEST_F(IndicatorLayerTest, IconAndSpinnerAreAddedOnceAndTheSpinnerTurnsWhenAsked) {
    struct Case {
        bool sameNode;
        bool spinner;
        bool rotate;
        size_t children;
        bool turns;
    };
    // One node given as both icon and spinner is added once and turns even with rotate false. With
    // two nodes, rotate decides. In the last case rotate is true but there is no spinner, and the
    // icon stays still.
    const Case cases[] = {{true, true, true, 1, true},
                          {false, true, true, 2, true},
                          {false, true, false, 2, false},
                          {false, false, true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sameNode << c.spinner << c.rotate);
        engine::Sprite* icon = engine::Sprite::create();
        engine::Sprite* spinner = c.sameNode ? icon : (c.spinner ? engine::Sprite::create() : nullptr);
        kzq::IndicatorLayer::start(icon, spinner, nullptr, c.rotate, kDim);
        kzq::IndicatorLayer* layer = kzq::IndicatorLayer::current();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getChildrenCount(), c.children);
        tester.advance(0.25);
        engine::Node* turning = spinner != nullptr ? spinner : icon;
        EXPECT_EQ(turning->getRotation() != 0.0f, c.turns);
        if (c.turns) {
            // A quarter of a second gives 90 degrees, which is one full turn a second.
            EXPECT_NEAR(turning->getRotation(), 90.0f, 1.0f);
        }
        EXPECT_EQ(layer->getBg()->getParent(), scene);
        kzq::IndicatorLayer::stop();
    }
}

TEST_F(IndicatorLayerTest, ALabelReplacesTheOneBefore) {
    start();
    kzq::IndicatorLayer* layer = kzq::IndicatorLayer::current();
    engine::Label* first = engine::Label::createWithSystemFont("first", "Arial", 15);
    engine::Label* second = engine::Label::createWithSystemFont("second", "Arial", 15);
    kzq::IndicatorLayer::setLabel(first);
    kzq::IndicatorLayer::setLabel(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(layer->getChildByTag(kzq::IndicatorLayer::kLabelTag), second);
    EXPECT_EQ(layer->getChildrenCount(), 2u);  // the icon and one label
}

TEST_F(IndicatorLayerTest, ItSwallowsTouchesAndDimsLikeEveryPopup) {
    start();
    kzq::IndicatorLayer* layer = kzq::IndicatorLayer::current();
    tester.advance(0.4);
    EXPECT_EQ(layer->getBg()->getOpacity(), 120);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);  // no pop-in
    // True claims the touch, so it goes no further. The null arguments show that the answer does
    // not depend on where the touch is.
    EXPECT_TRUE(layer->onTouchBegan(nullptr, nullptr));
}

}  // namespace
}  // namespace uitest
