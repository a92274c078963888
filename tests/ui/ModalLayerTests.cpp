// The popup layers: their entrance (dim layer, fade, pop-in), their removal, touch
// swallowing, and the timings of the flash and slide variants under stepped frames.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "kzq/ui/FlashModalLayer.h"
#include "kzq/ui/ModalLayer.h"
#include "kzq/ui/SlideFlashModalLayer.h"
#include "kzq/ui/SlideModalLayer.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Puts popup layers on a scene, advances the stepped clock to the moments where something should
// change, and checks scale, position, opacity and parent there. The small subclasses set up what
// the entrance needs and write the hooks they receive into a journal owned by the test. The
// entrance runs inside addChild, so direction and animated node must be set before it. Popups that
// remove themselves are retained first, so that they can still be read afterwards.
const engine::Color4B kDim(0, 0, 0, 120);

// A flash popup as the game makes one, its hooks recorded with the game time they
// came at.
using TimedJournal = std::vector<std::pair<std::string, double>>;

// Notes each hook with the director's time and leaves the rest to Base. The journal is a bare
// pointer and must outlive the layer, because onExit writes to it too. The layer comes back
// autoreleased, so a caller who needs it beyond its time in the scene retains it.
template <class Base>
class HookedLayer : public Base {
public:
    static HookedLayer* create(TimedJournal* journal) {
        auto* layer = new HookedLayer(journal);
        layer->initWithColor(kDim);
        layer->autorelease();
        return layer;
    }
    void willAppear() override { note("appear"); }
    void willDisappear() override { note("disappear"); }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    // The entrance animates whatever this returns, so panel has to be set before the layer is
    // added. Without a panel, Base chooses.
    engine::Node* getAnimNode() override { return panel != nullptr ? panel : Base::getAnimNode(); }

    engine::Node* panel = nullptr;

protected:
    explicit HookedLayer(TimedJournal* journal) : journal_(journal) {}
    void note(const std::string& what) {
        journal_->emplace_back(what, engine::Director::getInstance()->getElapsedTime());
    }

private:
    TimedJournal* journal_;
};

using FlashLayer = HookedLayer<kzq::FlashModalLayer>;

class SlideLayer : public kzq::SlideModalLayer {
public:
    static SlideLayer* create(int direction) {
        auto* layer = new SlideLayer();
        // Set before the layer can be added, because the entrance reads it to place the popup off
        // screen.
        layer->direction = direction;
        layer->initWithColor(kDim);
        layer->autorelease();
        return layer;
    }
};

class SlideFlashLayer : public kzq::SlideFlashModalLayer {
public:
    static SlideFlashLayer* create(int direction, std::vector<std::string>* journal) {
        auto* layer = new SlideFlashLayer(journal);
        layer->direction = direction;
        layer->initWithColor(kDim);
        layer->autorelease();
        return layer;
    }
    // These overrides only record the order of the hooks and do not call the base class's own.
    void doAppear() override { journal_->push_back("doAppear"); }
    void willAppear() override { journal_->push_back("willAppear"); }
    void willDisappear() override { journal_->push_back("willDisappear"); }

private:
    explicit SlideFlashLayer(std::vector<std::string>* journal) : journal_(journal) {}
    std::vector<std::string>* journal_;
};

using ModalLayerTest = UiTest;

TEST_F(ModalLayerTest, EnteringPutsTheDimLayerJustBelowAndFadesAndPopsIn) {
    struct Case {
        bool popIn;
        bool noDarken;
        int dimAfterEntrance;
        float scaleAtStart;
    };
    const Case cases[] = {
        {true, false, 120, 0.3f}, {false, false, 120, 1.0f}, {true, true, 0, 0.3f}, {false, true, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "popIn=" << c.popIn << " noDarken=" << c.noDarken);
        engine::Node* below = engine::Node::create();
        // Gives the scene a sibling with the popup's own z order, so that only the order of
        // arrival decides which lies on top. The dim layer has to cover this node yet stay under
        // the popup.
        scene->addChild(below, 999);
        kzq::ModalLayer* popup = kzq::ModalLayer::create(kDim, c.popIn, c.noDarken);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup, 999);
        engine::LayerColor* dim = popup->getBg();
        ASSERT_EQ(dim->getParent(), scene);
        EXPECT_EQ(dim->getLocalZOrder(), 999);
        // The dim layer arrived after `below`, the popup after the dim layer.
        const auto& children = scene->getChildren();
        ASSERT_EQ(children.size(), 3u);
        EXPECT_EQ(children[0], below);
        EXPECT_EQ(children[1], dim);
        EXPECT_EQ(children[2], popup);
        EXPECT_EQ(dim->getOpacity(), 0);
        EXPECT_FLOAT_EQ(popup->getScale(), c.scaleAtStart);
        EXPECT_EQ(popup->getOpacity(), 0);  // the popup itself never shows
        tester.advance(kzq::ModalLayer::kDarkenSeconds);
        // 120 is the alpha of kDim. With noDarken the dim layer is still added but stays at
        // opacity 0.
        EXPECT_EQ(dim->getOpacity(), c.dimAfterEntrance);
        EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
        // Takes the dim layer along, which leaves the scene empty for the next case's count of
        // three children.
        popup->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(ModalLayerTest, OnlyItsOwnRemovalTakesTheDimLayer) {
    kzq::ModalLayer* own = kzq::ModalLayer::create(kDim, true, false);
    kzq::ModalLayer* byParent = kzq::ModalLayer::create(kDim, true, false);
    scene->addChild(own, 999);
    scene->addChild(byParent, 999);
    engine::LayerColor* ownDim = own->getBg();
    engine::LayerColor* leftDim = byParent->getBg();
    own->removeFromParent();
    // Removal through the parent does not pass through the popup's own removeFromParent, which is
    // where the dim layer is taken away. The one child left in the scene is this popup's dim
    // layer.
    scene->removeChild(byParent);
    EXPECT_EQ(ownDim->getParent(), nullptr);
    EXPECT_EQ(leftDim->getParent(), scene);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ModalLayerTest, AddedAgainWhileItsDimLayerStaysItRunsNoEntrance) {
    TimedJournal journal;
    FlashLayer* popup = FlashLayer::create(&journal);
    // removeChild drops the scene's reference, and without this one the popup could not be added
    // again.
    popup->retain();
    scene->addChild(popup, 5);
    // Long enough for the entrance to finish, well short of the 4 seconds after which the popup
    // would leave by itself.
    tester.advance(1.0);
    scene->removeChild(popup);  // the dim layer stays behind
    journal.clear();
    // A mark: an entrance would set a scale of its own, so 0.5 surviving the second addChild shows
    // that none ran.
    popup->setScale(0.5f);
    scene->addChild(popup, 5);
    EXPECT_FLOAT_EQ(popup->getScale(), 0.5f);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(popup->isScheduled(&kzq::FlashModalLayer::updateDisappear));
    EXPECT_TRUE(journal.empty());
    // Done while the journal still exists, because leaving the scene calls onExit, which writes to
    // it.
    popup->removeFromParent();
    popup->release();
}

TEST_F(ModalLayerTest, APopupSwallowsEveryTouchButItsOwnButtonIsAskedFirst) {
    auto* underneath = engine::ControlButton::create("under", "Arial", 20);
    // Centred and as large as the window, so both taps below would press it if the popup let them
    // through.
    underneath->setPreferredSize(engine::Size(480, 320));
    underneath->setPosition(240, 160);
    scene->addChild(underneath);
    int underPresses = 0;
    underneath->addHandlerForControlEvents(
        scene, "under", [&](engine::Ref*, engine::Control::EventType) { ++underPresses; },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    // Without the pop-in the popup stands at scale 1 from the start, so the ok button can be
    // tapped where it was placed without waiting for an animation.
    kzq::ModalLayer* popup = kzq::ModalLayer::create(kDim, false, false);
    scene->addChild(popup, 999);
    auto* ok = engine::ControlButton::create("ok", "Arial", 20);
    ok->setPreferredSize(engine::Size(60, 30));
    ok->setPosition(240, 100);
    popup->addChild(ok);
    int okPresses = 0;
    ok->addHandlerForControlEvents(
        scene, "ok", [&](engine::Ref*, engine::Control::EventType) { ++okPresses; },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    tester.tap(engine::Vec2(20, 300));
    tester.tap(engine::Vec2(240, 100));
    EXPECT_EQ(underPresses, 0);
    EXPECT_EQ(okPresses, 1);
    popup->removeFromParent();
    // The same point as the first tap, now that the popup is gone: the press shows that the button
    // worked all along and that the popup was what held the touch back.
    tester.tap(engine::Vec2(20, 300));
    EXPECT_EQ(underPresses, 1);
}

TEST_F(ModalLayerTest, AFlashPopupZoomsPulsesAndLeavesByItselfAfterItsShowTime) {
    TimedJournal journal;
    FlashLayer* popup = FlashLayer::create(&journal);
    engine::Node* panel = engine::Node::create();
    popup->addChild(panel);
    popup->panel = panel;
    EXPECT_FALSE(popup->isPopIn());
    popup->retain();  // looked at after it removed itself
    const double entered = tester.elapsed();
    scene->addChild(popup, 999);
    EXPECT_FLOAT_EQ(panel->getScale(), kzq::FlashModalLayer::kFlashScale);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);  // only the animated node zooms
    tester.advance(0.3);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    tester.advance(1.0);  // the first pulse step, to 0.97
    EXPECT_NEAR(panel->getScale(), kzq::FlashModalLayer::kPulseLow, 1e-4);
    // Brings the total to 4.0 seconds since entering, when the popup starts to leave. The next 0.3
    // seconds are its way out, after which it has removed itself.
    tester.advance(4.0 - 1.3);
    tester.advance(0.3);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);  // the dim layer went with it
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].first, "appear");
    EXPECT_NEAR(journal[0].second - entered, 0.0, 1e-9);
    EXPECT_EQ(journal[1].first, "disappear");
    // The hook comes on a frame, so it may be off by one frame of 1/60 second. The exit check adds
    // a tiny margin for rounding in the summed times.
    EXPECT_NEAR(journal[1].second - entered, 4.0, 1.0 / 60);
    EXPECT_EQ(journal[2].first, "exit");
    EXPECT_NEAR(journal[2].second - entered, 4.3, 1.0 / 60 + 1e-9);
    popup->release();
}

TEST_F(ModalLayerTest, ASlidingPopupComesFromItsEdgeAndLeavesOnQuit) {
    struct Case {
        int direction;
        engine::Vec2 offScreen;
        bool moves;
    };
    // Directions 0 to 3 start one window width or height off the left, top, right and bottom edge.
    // Any other value, here 4 and -1, leaves the popup in place, and quit then neither moves nor
    // removes it.
    const Case cases[] = {{0, engine::Vec2(-480, 0), true}, {1, engine::Vec2(0, 320), true},
                          {2, engine::Vec2(480, 0), true},  {3, engine::Vec2(0, -320), true},
                          {4, engine::Vec2(0, 0), false},   {-1, engine::Vec2(0, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        SlideLayer* popup = SlideLayer::create(c.direction);
        popup->retain();  // looked at after it removed itself
        scene->addChild(popup, 999);
        EXPECT_EQ(popup->getPosition(), c.offScreen);
        tester.advance(kzq::SlideModalLayer::kSlideSeconds);
        EXPECT_EQ(popup->getPosition(), engine::Vec2::ZERO);
        popup->quit();
        tester.advance(kzq::SlideModalLayer::kSlideSeconds);
        EXPECT_EQ(popup->getParent() == nullptr, c.moves);
        // Only for directions without a slide, where quit left the popup in the scene. It takes
        // the dim layer along too, so the count below is 0 in each case.
        if (popup->getParent() != nullptr) popup->removeFromParent();
        popup->release();
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(ModalLayerTest, ASlidingFlashPopupSlidesInStaysAndSlidesOut) {
    std::vector<std::string> journal;
    SlideFlashLayer* popup = SlideFlashLayer::create(kzq::kSlideFromTop, &journal);
    popup->retain();  // looked at after it removed itself
    scene->addChild(popup, 999);
    EXPECT_EQ(journal, (std::vector<std::string>{"willAppear"}));
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);  // no zoom
    tester.advance(popup->appearDuration);
    EXPECT_EQ(popup->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(journal, (std::vector<std::string>{"willAppear", "doAppear"}));
    // The show time counts from entering, not from the end of the slide, so the time already spent
    // sliding in is taken off.
    tester.advance(popup->showDuration - popup->appearDuration);
    EXPECT_EQ(journal.back(), "willDisappear");
    tester.advance(popup->disappearDuration);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();

    journal.clear();
    // 7 is no slide direction. The popup is added all the same, but since nothing was started,
    // nothing ever takes it away again.
    SlideFlashLayer* stuck = SlideFlashLayer::create(7, &journal);
    scene->addChild(stuck, 999);
    tester.advance(5.0);
    EXPECT_TRUE(journal.empty());  // no slide, no timer, no hooks
    EXPECT_EQ(stuck->getParent(), scene);
}

}  // namespace
}  // namespace uitest
