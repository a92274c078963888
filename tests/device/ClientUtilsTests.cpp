// kzq::ClientUtils without a Java side: the store links, random positions, text
// measuring, colour and opacity cascading, and what the device answers are then.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/testing/EngineTester.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Random.h"
#include "kzq/core/WUserDefault.h"

namespace {

using kzq::ClientUtils;
using ::testing::ElementsAre;

// Runs kzq::ClientUtils against engine objects and compares the results with expected values. The
// store links form a parameterised suite with one of these rows per channel; the other tests walk
// a local case table or build a few nodes and inspect them. Tests that create labels, nodes or
// pictures first construct an EngineTester and keep it until they end, while drawing random
// positions and measuring text alone do without one. A node class that keeps a journal shows the
// order in which the cascade helpers visit a tree.
struct LinkCase {
    const char* name;
    int releasePlatform;
    std::string marketAppId;
    std::string onMobile;
    std::string onBrowser;
};

// gtest finds this overload through the argument's namespace when it prints a parameter. Without
// it the struct, which has no stream operator, would appear in messages as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// The links are kept from their first call for the process, and every case runs in
// its own process, so each channel gets a case of its own.
class StoreLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(StoreLinks, FollowTheChannelAppliedBeforeTheFirstCall) {
    const LinkCase& c = GetParam();
    ClientUtils::setChannel(c.releasePlatform, c.marketAppId);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(), c.onMobile);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnBrowser(), c.onBrowser);
    // Kept: a later channel changes nothing.
    ClientUtils::setChannel(1000, "other.app");
    // An empty link is kept as well: the Amazon row still answers "" here, although channel 1000
    // with an id would give a market link on a first call.
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnMobile(), c.onMobile);
    EXPECT_EQ(ClientUtils::getMarketAppUrlOnBrowser(), c.onBrowser);
}

// Long enough to overflow both link formats. The mobile prefix has 20 characters, so 235 of the
// 300 letters fit into 255; the browser prefix has 46, so 209 fit.
const std::string kLongId(300, 'a');

// The lambda at the end turns each row's name into the test's name, so names must be unique and
// hold only letters, digits and underscores. The Amazon row has the same id as the GooglePlay one,
// which shows that the platform number, not the id, decides whether there is a link.
INSTANTIATE_TEST_SUITE_P(
    Channels, StoreLinks,
    ::testing::Values(LinkCase{"GooglePlay", 1000, "kzq.quorvane", "market://details?id=kzq.quorvane",
                               "https://play.google.com/store/apps/details?id=kzq.quorvane"},
                      LinkCase{"AppStore", 1, "123456789", "https://itunes.apple.com/app/id123456789?mt=8",
                               "https://itunes.apple.com/app/id123456789?mt=8"},
                      LinkCase{"Amazon", 1001, "kzq.quorvane", "", ""}, LinkCase{"NoChannel", 0, "", "", ""},
                      LinkCase{"AnotherIosStore", 2, "123", "", ""},
                      // Formatted into 256 bytes: at most 255 characters survive.
                      LinkCase{"LongId", 1000, kLongId, ("market://details?id=" + kLongId).substr(0, 255),
                               ("https://play.google.com/store/apps/details?id=" + kLongId).substr(0, 255)}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return param.param.name; });

TEST(ClientUtils, RandomPosDrawsXThenYInWholePoints) {
    struct Case {
        engine::Rect rect;
        std::set<float> xs;
        std::set<float> ys;
    };
    // A side gives the whole offsets from 0 up to its length, rounded down, minus one: 3.9 wide
    // from -3 gives -3, -2 and -1. A side shorter than one point, zero or negative leaves just the
    // rectangle's own coordinate.
    const Case cases[] = {
        {engine::Rect(10, 20, 0.5f, 5), {10}, {20, 21, 22, 23, 24}},
        {engine::Rect(-3, 0, 3.9f, 1), {-3, -2, -1}, {0}},
        {engine::Rect(0, 0, 0, -4), {0}, {0}},
        {engine::Rect(5, 5, 1, 2), {5}, {5, 6}},
    };
    // The fixed seed makes the run repeatable. With 400 positions per rectangle and at most five
    // values a side, each value is all but certain to turn up, so comparing whole sets catches
    // both a missing value and one out of range.
    kzq::Random::seed(20240611);
    for (const Case& c : cases) {
        std::set<float> xs;
        std::set<float> ys;
        for (int i = 0; i < 400; ++i) {
            const uint64_t before = kzq::Random::wordsDrawn();
            const engine::Vec2 p = ClientUtils::randomPos(c.rect);
            EXPECT_EQ(kzq::Random::wordsDrawn() - before, 2U);  // one draw per side, also for a thin side
            xs.insert(p.x);
            ys.insert(p.y);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
    }
    // x takes the first draw, y the second.
    kzq::Random::seed(7);
    // The bound is the side minus one: 99 for a width of 100 and 49 for a height of 50. Seeding
    // with 7 again replays the same two draws inside randomPos, so drawing y first would give a
    // different point.
    const uint32_t dx = kzq::Random::i32RandomUniform(99U);
    const uint32_t dy = kzq::Random::i32RandomUniform(49U);
    kzq::Random::seed(7);
    const engine::Vec2 p = ClientUtils::randomPos(engine::Rect(1000, 2000, 100, 50));
    EXPECT_EQ(p, engine::Vec2(1000.0f + static_cast<float>(dx), 2000.0f + static_cast<float>(dy)));
}

// "Hello world" has 11 characters, so at size 10 it is 11 x 6 = 66 wide and 12 high. A width of 30
// holds just the five letters of "Hello", which makes two lines and a height of 24. In the text
// with line breaks the longest line counts: "three" at 20 is 5 x 12 = 60 wide, and three lines are
// 72 high. A maximum width of 0 means no wrapping.
TEST(ClientUtils, ContentSizeOfWrappedSystemFontText) {
    using engine::TextHAlignment;
    using engine::TextVAlignment;
    struct Case {
        const char* text;
        float fontSize;
        float maxWidth;
        engine::Size size;
    };
    // Built-in font: 0.6 x size per character, 1.2 x size per line; a wrapping
    // width is the content width.
    const Case cases[] = {
        {"Hello world", 10, 0, engine::Size(66, 12)},
        {"Hello world", 10, 30, engine::Size(30, 24)},
        {"Hello world", 10, 200, engine::Size(200, 12)},
        {"one\ntwo\nthree", 20, 0, engine::Size(60, 72)},
        {"", 10, 0, engine::Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Size size = ClientUtils::calcContentSize(c.text, "Helvetica", c.fontSize, c.maxWidth,
                                                               TextHAlignment::CENTER, TextVAlignment::TOP);
        // Factors such as 0.6 and 1.2 have no exact binary form, so the sizes are compared with a
        // small tolerance.
        EXPECT_TRUE(size.fuzzyEquals(c.size, 1e-3f)) << size.width << " x " << size.height;
    }
}

// The expected size comes from a real label built with the same text, font, width and alignments,
// so no font metrics are written down here. A change to how labels are laid out must be matched in
// calcContentSize, or the two drift apart and this fails.
TEST(ClientUtils, MeasuredSizeIsTheSizeOfTheLabelItDescribes) {
    using engine::TextHAlignment;
    using engine::TextVAlignment;
    engine::testing::EngineTester tester;
    for (const char* text : {"Hello world", "a much longer line that has to wrap twice", "two\nlines", ""}) {
        for (float maxWidth : {0.0f, 40.0f, 300.0f}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(maxWidth));
            const engine::Label* label = engine::Label::createWithSystemFont(
                text, "Helvetica-Bold", 14, engine::Size(maxWidth, 0), TextHAlignment::RIGHT, TextVAlignment::CENTER);
            EXPECT_EQ(ClientUtils::calcContentSize(text, "Helvetica-Bold", 14, maxWidth, TextHAlignment::RIGHT,
                                                   TextVAlignment::CENTER),
                      label->getContentSize());
        }
    }
}

TEST(ClientUtils, AdjustFontSizeScalesTheFontByTheRoomLeft) {
    // Picks the adjustFontSize overload a row calls. Columns that overload does not take are 0 in
    // the row.
    enum Form { kWidth, kWidthMax, kWidthHeightMax };
    struct Case {
        const char* name;
        Form form;
        const char* text;
        float fontSize;
        float boxWidth;  // 0: the text's own width (0.6 x size a character)
        float maxWidth;
        float maxHeight;
        float maxFontSize;
        float expected;
    };
    // The new size is the old one times the room over the extent: 200 wide into 100 at size 20
    // gives 20 x 100 / 200 = 10. The form with a width alone shrinks but does not grow, so 80 into
    // 100 stays at 20. With a cap the text may grow, and the cap is applied to the result: 50 into
    // 100 would give 40 and is cut to 30. Empty text has no width to divide by and goes straight
    // to the cap.
    const Case cases[] = {
        {"200 wide into 100", kWidth, "abc", 20, 200, 100, 0, 0, 10},
        {"120 wide into 60", kWidth, "abcdefghij", 20, 0, 60, 0, 0, 10},
        {"narrower stays", kWidth, "abc", 20, 80, 100, 0, 0, 20},
        {"exactly as wide stays", kWidth, "abcdefghij", 10, 0, 60, 0, 0, 10},
        {"grows, capped", kWidthMax, "abc", 20, 50, 100, 0, 30, 30},
        {"grows to fit", kWidthMax, "abcdefghij", 10, 0, 120, 0, 40, 20},
        {"shrinks", kWidthMax, "abcdefghij", 20, 0, 60, 0, 40, 10},
        {"shrinks below the cap's size", kWidthMax, "abcdefghij", 20, 0, 60, 0, 5, 5},
        {"already at the cap", kWidthMax, "abcdefghij", 10, 0, 120, 0, 10, 10},
        {"exactly as wide", kWidthMax, "abcdefghij", 10, 0, 60, 0, 40, 10},
        {"empty grows to the cap", kWidthMax, "", 10, 0, 100, 0, 30, 30},
        {"too wide", kWidthHeightMax, "abc", 20, 200, 100, 30, 40, 10},
        {"too high", kWidthHeightMax, "ab\ncd", 10, 0, 100, 12, 40, 5},
        {"room both ways, the tighter wins", kWidthHeightMax, "abcde", 10, 0, 60, 18, 40, 15},
        {"room both ways, capped", kWidthHeightMax, "abcde", 10, 0, 60, 18, 12, 12},
        {"exactly as high stays", kWidthHeightMax, "abcde", 10, 0, 60, 12, 40, 10},
    };
    engine::testing::EngineTester tester;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Label* label =
            engine::Label::createWithSystemFont(c.text, "Helvetica", c.fontSize, engine::Size(c.boxWidth, 0));
        switch (c.form) {
            case kWidth: ClientUtils::adjustFontSize(label, c.maxWidth); break;
            case kWidthMax: ClientUtils::adjustFontSize(label, c.maxWidth, c.maxFontSize); break;
            // With both limits the smaller factor decides. "abcde" at 10 is 30 x 12, so a room of
            // 60 x 18 allows factors of 2 and 1.5, which gives 15, or 12 under a cap of 12. Two
            // lines at 10 are 24 high, so a height of 12 halves the size to 5.
            case kWidthHeightMax: ClientUtils::adjustFontSize(label, c.maxWidth, c.maxHeight, c.maxFontSize); break;
        }
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.expected);
    }
    ClientUtils::adjustFontSize(nullptr, 10);  // nothing to do
}

TEST(ClientUtils, SnapshotDrawsTheNodeIntoAPictureOfItsSize) {
    engine::testing::EngineTester tester;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(40.7f, 30));
    // Covers the left 20 points over the full height. The first pixel must therefore be red and
    // the last one, in the uncovered right part, must stay clear.
    engine::LayerColor* red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 20, 30);
    node->addChild(red);
    engine::RenderTexture* picture = ClientUtils::snapshot(node);
    ASSERT_NE(picture, nullptr);
    // The picture is already in the autorelease pool, so the caller must not delete it.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(picture));
    EXPECT_FALSE(picture->isDrawing());
    const engine::Image& image = picture->getImage();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    EXPECT_EQ(image.getWidth(), static_cast<int>(40 * scale));  // whole points
    EXPECT_EQ(image.getHeight(), static_cast<int>(30 * scale));
    // Red and alpha are both full, so this value reads the same in either byte order.
    EXPECT_EQ(image.pixelAt(0, 0), 0xFF0000FFU);                                // the red child, left
    EXPECT_EQ(image.pixelAt(image.getWidth() - 1, image.getHeight() - 1), 0U);  // nothing drawn, right

    // A node that was given no size yields null instead of an empty picture, so callers have to
    // check the result.
    engine::Node* empty = engine::Node::create();
    EXPECT_EQ(ClientUtils::snapshot(empty), nullptr);
    EXPECT_EQ(ClientUtils::snapshot(nullptr), nullptr);
}

TEST(ClientUtils, Scale9TextReachesTheMarginBeyondTheText) {
    engine::testing::EngineTester tester;
    // Two wrapped lines of the built-in font at 10: 100 x 24 points.
    engine::Node* node = ClientUtils::createScale9Text(
        "short words only and more", "Helvetica", 10, engine::Color3B(255, 200, 0), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::TOP, "img/ui/misc/bubble.png", 4, 5, 6, 7, 8, 100);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(node));
    // The node takes the size of the text alone. The background is larger and hangs over the
    // node's edges.
    EXPECT_EQ(node->getContentSize(), engine::Size(100, 24));
    ASSERT_EQ(node->getChildrenCount(), 2U);
    // The background is the first child and so is drawn beneath the label. A child of another type
    // makes the cast null, which the ASSERTs below catch before it is used.
    auto* background = dynamic_cast<engine::Scale9Sprite*>(node->getChildren()[0]);
    auto* label = dynamic_cast<engine::Label*>(node->getChildren()[1]);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(label, nullptr);
    // The margin of 8 is added on both sides of each axis: 100 + 16 = 116 and 24 + 16 = 40.
    EXPECT_EQ(background->getPreferredSize(), engine::Size(116, 40));
    EXPECT_EQ(background->getPosition(), engine::Vec2(50, 12));
    EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Four different insets, passed in the order left, top, right, bottom, so two swapped sides
    // would show.
    EXPECT_EQ(background->getInsetLeft(), 4);
    EXPECT_EQ(background->getInsetTop(), 5);
    EXPECT_EQ(background->getInsetRight(), 6);
    EXPECT_EQ(background->getInsetBottom(), 7);
    EXPECT_EQ(label->getString(), "short words only and more");
    // At 6 points a character, 100 points hold 16 characters. "short words only" is exactly 16, so
    // "and more" moves to the second line.
    EXPECT_EQ(label->getStringNumLines(), 2U);
    EXPECT_EQ(label->getPosition(), engine::Vec2(50, 12));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 200, 0));
}

// Records the order in which the flags are set.
class FlagNode : public engine::Node {
public:
    // The constructor is private, so nodes come from here, already initialised and autoreleased.
    // The name has to be set before a cascade call, because the journal entries are built from it.
    static FlagNode* create(const std::string& name, std::vector<std::string>& journal) {
        auto* node = new FlagNode(journal);
        node->init();
        node->setName(name);
        node->autorelease();
        return node;
    }
    // Writes its entry before calling the base class, which does the real change, so the flag can
    // still be read back afterwards.
    void setCascadeColorEnabled(bool enabled) override {
        journal_.push_back("colour " + getName() + (enabled ? " on" : " off"));
        Node::setCascadeColorEnabled(enabled);
    }
    void setCascadeOpacityEnabled(bool enabled) override {
        journal_.push_back("opacity " + getName() + (enabled ? " on" : " off"));
        Node::setCascadeOpacityEnabled(enabled);
    }

private:
    explicit FlagNode(std::vector<std::string>& journal) : journal_(journal) {}
    // Held by reference: the journal must outlive every node that writes to it.
    std::vector<std::string>& journal_;
};

TEST(ClientUtils, CascadingIsSetDepthFirstInChildOrder) {
    // Declared before the tester and therefore destroyed after it, because the nodes refer to the
    // journal.
    std::vector<std::string> journal;
    engine::testing::EngineTester tester;
    FlagNode* root = FlagNode::create("root", journal);
    FlagNode* a = FlagNode::create("a", journal);
    FlagNode* b = FlagNode::create("b", journal);
    a->addChild(FlagNode::create("a1", journal));
    a->addChild(FlagNode::create("a2", journal), -1);  // drawn before a1
    // b is added first but with the higher order, so the expected a before b shows that children
    // are visited in drawing order, not in the order they were added.
    root->addChild(b, 1);
    root->addChild(a, 0);

    ClientUtils::setCascadeColorEnabledRecursively(root, true);
    ClientUtils::setCascadeOpacityEnabledRecursively(root, false);
    // Each node is noted before its children, and the whole branch under a is finished before b
    // begins.
    EXPECT_THAT(journal,
                ElementsAre("colour root on", "colour a on", "colour a2 on", "colour a1 on", "colour b on",
                            "opacity root off", "opacity a off", "opacity a2 off", "opacity a1 off", "opacity b off"));
    EXPECT_TRUE(b->isCascadeColorEnabled());
    EXPECT_FALSE(b->isCascadeOpacityEnabled());
    ClientUtils::setCascadeColorEnabledRecursively(nullptr, true);  // nothing to do
}

TEST(ClientUtils, WithoutJavaAnswersAreEmptyAndNothingIsStored) {
    EXPECT_EQ(ClientUtils::getInternalDocumentDirectory(), "");
    EXPECT_EQ(ClientUtils::getInternalCacheDirectory(), "");
    EXPECT_EQ(ClientUtils::getInternalTempDirectory(), "");
    EXPECT_EQ(ClientUtils::getISOCountryCode(), "");
    EXPECT_EQ(ClientUtils::getLanguage(), 0);
    EXPECT_EQ(ClientUtils::sysUpTime(), 0);
    EXPECT_FALSE(ClientUtils::openAppLink());
    // No folder is known, so no user-default file is placed at the root of the
    // file system; the store still works in memory.
    EXPECT_EQ(kzq::WUserDefault::internalFilePath(), "");
    EXPECT_EQ(kzq::WUserDefault::externalFilePath(), "");
    EXPECT_EQ(ClientUtils::getUDID(), "");
    kzq::WUserDefault::getInstance()->put("k", "v");
    std::string value;
    EXPECT_TRUE(kzq::WUserDefault::getInstance()->get("k", value));
    EXPECT_EQ(value, "v");

    // Both outputs start at values a careless failure would overwrite, so a cleared path or a
    // reset flag shows. A failed lookup must leave them alone.
    std::string path = "untouched";
    bool fromApk = true;
    EXPECT_FALSE(ClientUtils::findResPath("img/a.png", path, fromApk));
    EXPECT_EQ(path, "untouched");
    EXPECT_TRUE(fromApk);
}

}  // namespace
