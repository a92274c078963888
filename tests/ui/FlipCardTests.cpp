// The peel-off card under stepped frames: which region of the card picks which
// direction, how drags move the factor, release, steps and the end, a
// program-driven peel, and a half-peeled card drawn by the software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/render/Screenshot.h"
#include "kzq/ui/FlipCard.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using kzq::FlipCard;
using kzq::FlipCardMesh;

// The card's place in the scene: touch points below are in the card's space.
const engine::Vec2 kCardOrigin(100, 10);

class FlipCardTest : public UiTest {
protected:
    FlipCard* addCard(int mask) {
        FlipCard* card = FlipCard::create(engine::Size(200, 300));
        EXPECT_NE(card, nullptr);
        card->setPosition(kCardOrigin);
        card->setEnableFlipDirMask(mask);
        card->setTouchEnabled(true);
        for (const char* name : {"start", "step", "stop", "restore", "end"}) {
            engine::CallFunc* handler = engine::CallFunc::create([this, name] { calls.emplace_back(name); });
            const std::string which = name;
            if (which == "start") card->setFlipStartHandler(handler);
            if (which == "step") card->setStepHandler(handler);
            if (which == "stop") card->setFlipStopHandler(handler);
            if (which == "restore") card->setFlipRestoreHandler(handler);
            if (which == "end") card->setEndHandler(handler);
        }
        scene->addChild(card);
        return card;
    }
    void down(float x, float y) { tester.touchBegan(kCardOrigin + engine::Vec2(x, y)); }
    void move(float x, float y) { tester.touchMoved(kCardOrigin + engine::Vec2(x, y)); }
    void up(float x, float y) { tester.touchEnded(kCardOrigin + engine::Vec2(x, y)); }

    std::vector<std::string> calls;
};

TEST_F(FlipCardTest, EachRegionPicksItsDirectionWithinTheMask) {
    struct Case {
        const char* name;
        int mask;
        engine::Vec2 point;
        int direction;  // 0: refused
    };
    const std::vector<Case> cases = {
        {"bottom right", 255, {150, 10}, 1},
        {"bottom edge", 255, {100, 10}, 2},
        {"bottom left", 255, {20, 10}, 4},
        {"left edge", 255, {20, 150}, 8},
        {"top left", 255, {20, 290}, 16},
        {"top edge", 255, {100, 290}, 32},
        {"top right", 255, {180, 290}, 64},
        {"right edge", 255, {180, 150}, 128},
        {"centre", 255, {100, 150}, 0},
        {"no directions by default", 0, {150, 10}, 0},
        {"outside the card", 255, {210, 10}, 0},
        {"direction outside the mask", 2, {150, 10}, 0},
        // Its two groups (top row, left column) widen the top-left region.
        {"top left alone, far in", 16, {120, 110}, 16},
        {"top left alone, past two thirds", 16, {140, 110}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        FlipCard* card = addCard(c.mask);
        down(c.point.x, c.point.y);
        EXPECT_EQ(card->getMesh().direction, c.direction);
        EXPECT_EQ(calls, c.direction ? std::vector<std::string>{"start"} : std::vector<std::string>{});
        up(c.point.x, c.point.y);
        card->removeFromParent();
    }
}

TEST_F(FlipCardTest, DragsPeelFastUpToTheStartFactorThenAtHalfSpeed) {
    FlipCard* card = addCard(255);
    down(150, 10);     // bottom right: moving left or up peels further
    move(150.5f, 10);  // under a point: ignored
    EXPECT_EQ(card->getFactor(), 0.0f);
    move(145, 10);
    EXPECT_NEAR(card->getFactor(), 0.05f, 1e-5);
    move(138, 10);  // still below 0.1: 0.01 a point
    EXPECT_NEAR(card->getFactor(), 0.12f, 1e-5);
    move(128, 10);  // past it: 0.005 a point
    EXPECT_NEAR(card->getFactor(), 0.17f, 1e-5);
    move(138, 10);  // back the other way: 0.005 a point off
    EXPECT_NEAR(card->getFactor(), 0.12f, 1e-5);
    tester.step();
    EXPECT_GT(card->getMesh().vertices()[20].z, 0.0f) << "the frame curled the bottom-right corner";
}

TEST_F(FlipCardTest, ReleasingNearFlatRestoresTheCardAndFurtherKeepsItPeeled) {
    struct Case {
        float dragTo;  // x reached from 150 on the bottom edge region's right
        float factorAfter;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {140, 0.0f, {"start", "stop", "restore"}},  // 0.1 at release
        {109, 0.26f, {"start", "stop"}},            // 0.11 + 30 x 0.005
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragTo);
        calls.clear();
        FlipCard* card = addCard(255);
        down(150, 10);
        move(c.dragTo < 140 ? 139 : 140, 10);
        if (c.dragTo < 139) move(c.dragTo, 10);
        up(c.dragTo, 10);
        EXPECT_NEAR(card->getFactor(), c.factorAfter, 1e-5);
        EXPECT_EQ(calls, c.calls);
        card->removeFromParent();
    }
}

TEST_F(FlipCardTest, ASteadyDragStepsEveryQuarterThenEndsAndTheCardStaysPut) {
    FlipCard* card = addCard(FlipCardMesh::kRight);
    card->setStepFactor(0.25f);
    down(190, 150);
    float x = 190;
    for (int i = 0; i < 400 && calls.back() != "end"; ++i) {
        x -= 2;
        move(x, 150);
        tester.step();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "step", "end"}));
    const std::vector<kzq::Vertex3f> atEnd(card->getMesh().vertices(),
                                           card->getMesh().vertices() + card->getMesh().numVertices());
    move(x + 50, 150);
    tester.step(3);
    up(x + 50, 150);
    tester.step();
    EXPECT_EQ(calls.back(), "end") << "an ended card reports nothing more";
    EXPECT_EQ(card->getMesh().vertices()[3].x, atEnd[3].x);
    EXPECT_EQ(card->getMesh().vertices()[3].z, atEnd[3].z);
}

TEST_F(FlipCardTest, TouchingAnotherDirectionFlattensThePeeledCardFirst) {
    FlipCard* card = addCard(255);
    down(150, 10);
    move(140, 10);
    move(100, 10);
    up(100, 10);
    tester.step();
    ASSERT_GT(card->getFactor(), 0.2f);
    // While the bottom right is peeled the regions favour it: high on the right
    // edge is the right edge now, not the top-right corner.
    down(180, 290);
    EXPECT_EQ(card->getMesh().direction, FlipCardMesh::kRight);
    EXPECT_EQ(card->getFactor(), 0.0f);
    for (size_t i = 0; i < card->getMesh().numVertices(); ++i) ASSERT_EQ(card->getMesh().vertices()[i].z, 0.0f);
}

TEST_F(FlipCardTest, AProgramDrivenPeelMovesOneFactorUnitPerSecond) {
    FlipCard* card = addCard(255);
    card->setTouchEnabled(false);
    card->setFlipDirection(FlipCardMesh::kTop);
    card->setTargetFactor(0.5f);
    tester.advance(0.25);
    EXPECT_NEAR(card->getFactor(), 0.25f, 1e-4);
    tester.advance(0.5);
    EXPECT_NEAR(card->getFactor(), 0.5f, 1e-6);
    card->setTargetFactor(2.0f);  // stored as 1
    tester.advance(1.0);
    EXPECT_NEAR(card->getFactor(), 1.0f, 1e-6);
    card->flipStop();
    tester.advance(0.5);
    EXPECT_NEAR(card->getFactor(), 1.0f, 1e-6) << "a stopped peel above the start factor stays";
    EXPECT_EQ(calls, std::vector<std::string>{}) << "handlers follow touch only";
}

TEST_F(FlipCardTest, TheFlatCardFillsTheCameraViewItIsDrawnIn) {
    FlipCard* card = addCard(0);
    // Height 1 at 2.4 in front of a 40 degree camera, whose view is 2 x 2.4 tan 20 high.
    const double fraction = 1.0 / (2 * 2.4 * std::tan(20.0 * 3.14159265358979 / 180.0));
    const engine::Size real = card->getCardRealSize();
    EXPECT_NEAR(real.width, 200 * fraction, 0.01);
    EXPECT_NEAR(real.height, 300 * fraction, 0.01);
}

// A card whose front is blue and whose underside is orange, peeled halfway
// from its top-right corner by program, as the player sees it.
TEST_F(FlipCardTest, AHalfPeeledCardShowsItsUndersideWhereItFoldsOver) {
    engine::Image front, back;
    ASSERT_TRUE(front.initWithColor(64, 64, 40, 90, 220, 255));
    ASSERT_TRUE(back.initWithColor(64, 64, 250, 150, 30, 255));
    engine::TextureCache::getInstance()->addImage(front, "card/front.png");
    engine::TextureCache::getInstance()->addImage(back, "card/back.png");
    FlipCard* card = addCard(255);
    card->loadFrontTexture("card/front.png");
    card->loadBackTexture("card/back.png");
    card->setTouchEnabled(false);
    card->setFlipDirection(FlipCardMesh::kTopRight);
    card->setTargetFactor(0.5f);
    tester.advance(1.0);
    ASSERT_NEAR(card->getFactor(), 0.5f, 1e-6);

    const std::string path = std::string(::testing::TempDir()) + "flipcard-half-peeled.png";
    ASSERT_TRUE(engine::Screenshot::saveToFile(path));
    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(path));
    // Count the colours inside the card's rectangle on screen.
    const float scale = static_cast<float>(shot.getWidth()) / 480.0f;
    int blue = 0, orange = 0;
    const engine::Size real = card->getCardRealSize();
    const float left = kCardOrigin.x + (200 - real.width) / 2;
    const float bottom = kCardOrigin.y + (300 - real.height) / 2;
    auto at = [&](float x, float y) {
        return shot.pixelAt(static_cast<int>(x * scale), shot.getHeight() - 1 - static_cast<int>(y * scale));
    };
    for (float y = bottom; y < bottom + real.height; y += 1) {
        for (float x = left; x < left + real.width; x += 1) {
            const uint32_t pixel = at(x, y);
            if (pixel == 0x285ADCFFu) ++blue;
            if (pixel == 0xFA961EFFu) ++orange;
        }
    }
    const float area = real.width * real.height;
    EXPECT_GT(blue, area * 0.4f) << "the flat part shows the front";
    EXPECT_GT(orange, area * 0.05f) << "the fold shows the underside";
    EXPECT_LT(blue + orange, area * 0.98f) << "the peeled corner shows what lies below";
    EXPECT_EQ(at(left + 5, bottom + 5), 0x285ADCFFu) << "bottom left lies flat";
    EXPECT_EQ(at(left + real.width - 2, bottom + real.height - 2), 0x000000FFu) << "top right is peeled away";
    std::printf("screenshot of a half-peeled card: %s\n", path.c_str());
}

}  // namespace
}  // namespace uitest
