// Pictures for people: the running scene with the names of its named nodes written in
// their top-left corners, labels and window-sized layers left unnamed, and each
// placeholder box labelled with the short name of its art, cut to fit the box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/SceneShot.h"

namespace {

using namespace engine;

constexpr uint32_t kNameYellow = 0xffe600ff;
constexpr uint32_t kArtBlue = 0x82e1ffff;

// Whether a pixel of the name's colour lies in the rectangle (points, y up).
bool yellowIn(const Image& image, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.pixelAt(x, image.getHeight() - 1 - y) == kNameYellow) return true;
        }
    }
    return false;
}

TEST(SceneShotTest, NamedNodesGetTheirNamesAndLabelsAndWindowLayersDoNot) {
    engine::testing::EngineTester tester;
    Director::getInstance()->setContentScaleFactor(1.0f);
    Scene* scene = tester.runScene(Scene::create());
    LayerColor* window = LayerColor::create(Color4B(0, 0, 80, 255));
    window->setName("window");
    scene->addChild(window);
    Sprite* box = Sprite::create();
    box->setTextureRect(Rect(0, 0, 100, 40));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->setPosition(20, 200);
    box->setName("okBtn");
    scene->addChild(box);
    Label* caption = Label::createWithSystemFont("caption", "Arial", 20);
    caption->setName("labelCaption");
    caption->setPosition(300, 60);
    scene->addChild(caption);
    Image image;
    ASSERT_TRUE(engine::testing::SceneShot::capture(image));
    EXPECT_EQ(image.getWidth(), 480);
    EXPECT_TRUE(yellowIn(image, 20, 230, 70, 240));  // "okBtn" inside the box's top-left corner
    EXPECT_FALSE(yellowIn(image, 20, 200, 120, 225));
    EXPECT_FALSE(yellowIn(image, 200, 40, 400, 80));  // no name over the label
    EXPECT_FALSE(yellowIn(image, 0, 300, 480, 320));  // none for the window-sized layer
}

// A box of missing art, its bottom-left corner at x, y (points, y up).
Sprite* placeholder(Scene* scene, const std::string& art, float x, float y, float width, float height) {
    Sprite* box = Sprite::create(art, Rect(0, 0, width, height));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->setPosition(x, y);
    scene->addChild(box);
    return box;
}

// The pixels of the strip along a box's bottom edge where its art name goes, for a box
// at x, y of the width (points at one pixel a point, y up).
std::vector<uint32_t> bottomStrip(const Image& image, int x, int y, int width) {
    constexpr int kStripHeight = 16;  // the name's 12 pixels and the inset
    std::vector<uint32_t> pixels;
    for (int row = image.getHeight() - y - kStripHeight; row < image.getHeight() - y; ++row) {
        for (int column = x; column < x + width; ++column) pixels.push_back(image.pixelAt(column, row));
    }
    return pixels;
}

size_t countOf(const std::vector<uint32_t>& pixels, uint32_t colour) {
    size_t n = 0;
    for (uint32_t pixel : pixels) n += pixel == colour ? 1 : 0;
    return n;
}

TEST(SceneShotTest, PlaceholderBoxesShowTheShortNamesOfTheirArt) {
    engine::testing::EngineTester tester;
    Director::getInstance()->setContentScaleFactor(1.0f);
    Scene* scene = tester.runScene(Scene::create());
    placeholder(scene, "img/reel/cherry.png", 20, 20, 80, 40);
    placeholder(scene, "img/reel/bell.png", 120, 20, 80, 40);
    placeholder(scene, "img/other/cherry.png", 220, 20, 80, 40);
    Scale9Sprite* panel = Scale9Sprite::create("img/panel/bell.png", Rect(2, 2, 2, 2));
    panel->setPreferredSize(Size(80, 40));
    panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    panel->setPosition(320, 20);
    scene->addChild(panel);
    Image image;
    ASSERT_TRUE(engine::testing::SceneShot::capture(image));
    const std::vector<uint32_t> cherry = bottomStrip(image, 20, 20, 80);
    const std::vector<uint32_t> bell = bottomStrip(image, 120, 20, 80);
    EXPECT_GT(countOf(cherry, kArtBlue), 0u);
    EXPECT_NE(cherry, bell);                             // other art, other name
    EXPECT_EQ(cherry, bottomStrip(image, 220, 20, 80));  // the folder and extension left out
    EXPECT_EQ(bell, bottomStrip(image, 320, 20, 80));    // a stretched box too
}

TEST(SceneShotTest, LongArtNamesAreCutToTheirBoxAndTinyBoxesGoWithout) {
    engine::testing::EngineTester tester;
    Director::getInstance()->setContentScaleFactor(1.0f);
    Scene* scene = tester.runScene(Scene::create());
    // Room for four characters of the one-pixel font: the start and the last one stay.
    placeholder(scene, "img/line_on_12.png", 20, 20, 30, 24);
    placeholder(scene, "img/li~2.png", 70, 20, 30, 24);
    placeholder(scene, "img/line_on_13.png", 120, 20, 30, 24);
    placeholder(scene, "img/abc.png", 170, 20, 12, 24);
    Image image;
    ASSERT_TRUE(engine::testing::SceneShot::capture(image));
    const std::vector<uint32_t> cut = bottomStrip(image, 20, 20, 30);
    EXPECT_GT(countOf(cut, kArtBlue), 0u);
    EXPECT_EQ(cut, bottomStrip(image, 70, 20, 30));
    EXPECT_NE(cut, bottomStrip(image, 120, 20, 30));
    EXPECT_EQ(countOf(bottomStrip(image, 170, 20, 12), kArtBlue), 0u);
}

}  // namespace
