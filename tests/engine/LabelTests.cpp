#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArtFolder.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;
using enginetest::ArtFolder;

TEST(LabelTest, ContentSizeFollowsTextFontSizeAndBox) {
    EngineTester tester;
    struct Case {
        const char* what;
        std::function<void(Label*)> change;
        Size size;
        size_t lines;
    };
    // Start: "2000.00" in "Helvetica-Bold" 16: 7 cells of 9.6 points, one line of 19.2.
    const Case cases[] = {
        {"as made", [](Label*) {}, Size(67.2f, 19.2f), 1},
        {"new text", [](Label* l) { l->setString("12"); }, Size(19.2f, 19.2f), 1},
        {"fitted font", [](Label* l) { l->setSystemFontSize(16.0f * 50.0f / 67.2f); }, Size(50, 14.2857f), 1},
        {"box width wraps",
         [](Label* l) {
             // At 9.6 a cell the 11 characters need 105.6, more than 60, while each word needs 48.
             // The text breaks at the space into 2 lines of 19.2, and the width stays that of the
             // box.
             l->setString("hello world");
             l->setWidth(60);
         },
         Size(60, 38.4f), 2},
        {"box height", [](Label* l) { l->setDimensions(360, 200); }, Size(360, 200), 1},
        {"line feeds", [](Label* l) { l->setString("a\nbb\nc"); }, Size(19.2f, 57.6f), 3},
        {"empty", [](Label* l) { l->setString(""); }, Size(0, 0), 0},
        {"negative size", [](Label* l) { l->setSystemFontSize(-3); }, Size(0, 0), 1},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("2000.00", "Helvetica-Bold", 16);
        c.change(label);
        EXPECT_TRUE(label->getContentSize().fuzzyEquals(c.size, 1e-3f))
            << c.what << ": " << label->getContentSize().width << " x " << label->getContentSize().height;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.what;
        EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold") << c.what;
    }
    Label* plain = Label::create();
    EXPECT_EQ(plain->getString(), "");
    EXPECT_EQ(plain->getSystemFontSize(), Label::kDefaultFontSize);
    EXPECT_EQ(plain->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST(LabelTest, AlignmentPlacesLinesInTheBox) {
    EngineTester tester;
    // Font 10: cells 6 x 12. "ab" is 12 wide in a box of 60 x 48.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x;
        float y;  // from the top of the box
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 24, 18},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 48, 36},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("ab", "Helvetica", 10, Size(60, 48), c.h, c.v);
        ASSERT_EQ(label->getLayout().getLines().size(), 1u);
        EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].x, c.x);
        EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].y, c.y);
    }
    Label* label = Label::createWithSystemFont("ab", "Helvetica", 10, Size(60, 48));
    // Changing the alignment after creation must lay the text out again, with the same result as
    // passing it to create.
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].x, 48);
    EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].y, 36);
}

TEST(LabelTest, AtlasLabelSizesByCellsInPoints) {
    ArtFolder art;
    EngineTester tester;
    ImageManifest::loadFromText(R"({"default": [64, 64], "images": {"img/ui/levelup/level_digit.png": [580, 68]}})");
    Director::getInstance()->setContentScaleFactor(2.0f);
    // The cell size is given in points. At scale factor 2 the 580 x 68 image is 290 x 34 points,
    // which is 10 cells of 29 x 34 starting at '0'.
    LabelAtlas* digits = LabelAtlas::create("1234", "img/ui/levelup/level_digit.png", 29, 34, '0');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(4 * 29, 34));
    EXPECT_EQ(digits->getAnchorPoint(), Vec2::ZERO);
    digits->setString("100000");
    EXPECT_EQ(digits->getContentSize(), Size(6 * 29, 34));
    EXPECT_EQ(digits->getString(), "100000");

    LogCapture capture;
    // A cell width of 0 is refused with null and a logged error instead of giving a label without
    // width.
    EXPECT_EQ(LabelAtlas::create("1", "img/ui/misc/hilo_digit.png", 0, 48, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "", 41, 48, '0'), nullptr);
    EXPECT_EQ(capture.count("error:"), 2u);
}

}  // namespace
