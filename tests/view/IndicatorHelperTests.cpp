// The game's busy indicator over the library's indicator layer, as the purchase and
// server flows drive it, under stepped frames.
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/ui/IndicatorLayer.h"
#include "logic/ShopCallbacks.h"
#include "support/ViewFixture.h"
#include "view/IndicatorHelper.h"

namespace viewtest {
namespace {

// Calls the static functions of IndicatorHelper and checks their effect on the layer that
// kzq::IndicatorLayer holds as the current one. That layer is the shared state: start() makes or
// keeps it, setLabel() and setTimeout() work on it, and stop() or a time-out ends it. Texts and
// time-outs therefore come after a start(). The purchase callbacks are tested by what they leave
// on the same layer.
const engine::Color3B kWhite(255, 255, 255);

class IndicatorHelperTest : public testsupport::ViewTest {
protected:
    static kzq::IndicatorLayer* shown() { return kzq::IndicatorLayer::current(); }
    // Null when the tag finds no child or one that is no label.
    static engine::Label* labelOf(kzq::IndicatorLayer* layer) {
        return dynamic_cast<engine::Label*>(layer->getChildByTag(kzq::IndicatorLayer::kLabelTag));
    }
};

// Without a parent the layer goes to the running scene. A quarter of a second turns the image by a
// quarter of 360 degrees, to -90.
TEST_F(IndicatorHelperTest, ItSpinsItsImageOverTheDimAndPutsItsTextBelow) {
    IndicatorHelper::start(nullptr);
    ASSERT_TRUE(IndicatorHelper::isShowing());
    EXPECT_EQ(shown()->getParent(), scene());
    EXPECT_EQ(shown()->getLocalZOrder(), 999);
    auto* spinner = engine::testing::NodeFinder::findByClass<engine::Sprite>(shown());
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(240, 160));
    advance(0.25);
    EXPECT_NEAR(spinner->getRotation(), -90.0f, 1.0f);  // counter-clockwise, a turn a second
    IndicatorHelper::setLabel("Processing", kWhite);
    IndicatorHelper::setLabel("Done", engine::Color3B(255, 0, 0));
    engine::Label* label = labelOf(shown());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Done");
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(label->getPosition(), engine::Vec2(240, 125));
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    // The second text reused the label; a label added per call would make 3.
    EXPECT_EQ(shown()->getChildrenCount(), 2u);
    advance(0.4);
    EXPECT_EQ(shown()->getBg()->getOpacity(), 120);
}

TEST_F(IndicatorHelperTest, StartWithoutParentKeepsTheShowingOneAndOnlyCancelsItsTimeOut) {
    IndicatorHelper::start(nullptr);
    kzq::IndicatorLayer* first = shown();
    IndicatorHelper::setLabel("first", kWhite);
    IndicatorHelper::setTimeout(1.0f);
    advance(0.5);
    IndicatorHelper::start(nullptr);  // within the second: kept, no time-out
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(labelOf(first)->getString(), "first");
    advance(5.0);
    EXPECT_EQ(shown(), first);

    engine::Node* host = engine::Node::create();
    scene()->addChild(host);
    IndicatorHelper::start(host);  // a parent always replaces
    EXPECT_EQ(shown()->getParent(), host);
    EXPECT_EQ(engine::testing::NodeFinder::findAllByClass<kzq::IndicatorLayer>(scene()).size(), 1u);
}

// The listener's counter shows both the time of the announcement and that it comes once.
TEST_F(IndicatorHelperTest, ATimeOutClosesItAndItsStopIsAnnouncedWhenItGoes) {
    int stops = 0;
    IndicatorHelper::start(nullptr);
    IndicatorHelper::addStopListener(
        &stops, [&stops](kzq::WEvent*) { ++stops; }, 0);
    IndicatorHelper::setTimeout(1.0f);
    // Two frames short of the limit; the three frames that follow end one frame past it.
    advance(1.0 - 2.0 / 60);
    EXPECT_TRUE(IndicatorHelper::isShowing());
    advance(3.0 / 60);
    EXPECT_FALSE(IndicatorHelper::isShowing());
    step();
    EXPECT_EQ(stops, 1);
    IndicatorHelper::start(nullptr);
    IndicatorHelper::cancelTimeout();
    IndicatorHelper::stop();
    step();
    EXPECT_EQ(stops, 1);  // listeners hear one stop, then are dropped
    IndicatorHelper::stop();
    // With nothing showing, a text must not bring up an indicator.
    IndicatorHelper::setLabel("nothing showing", kWhite);
    EXPECT_FALSE(IndicatorHelper::isShowing());
}

TEST_F(IndicatorHelperTest, APurchaseShowsItsProgressThenItsResultForASecond) {
    ShopCallbacks::onBuyProductStart();
    ASSERT_TRUE(IndicatorHelper::isShowing());
    kzq::IndicatorLayer* layer = shown();
    EXPECT_EQ(labelOf(layer)->getString(), "Processing your purchase...");
    advance(3.0);
    EXPECT_EQ(shown(), layer);  // no time-out while it runs
    ShopCallbacks::onBuyProductFailed();
    EXPECT_EQ(shown(), layer);  // the same indicator, with the result
    EXPECT_NE(labelOf(layer)->getString(), "Processing your purchase...");
    // The failure set a limit of a second that the running purchase did not have; one more frame
    // lets it take effect.
    advance(1.0 + 1.0 / 60);
    EXPECT_FALSE(IndicatorHelper::isShowing());
}

}  // namespace
}  // namespace viewtest
