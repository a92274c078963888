// Pictures for people: the running scene with the names of its named nodes written in
// their top-left corners, labels and window-sized layers left unnamed.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/SceneShot.h"

namespace {

using namespace engine;

constexpr uint32_t kNameYellow = 0xffe600ff;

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

}  // namespace
