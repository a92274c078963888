/*
 * Draws small node trees into an image in memory and compares single pixels with colours worked
 * out by hand. Canvas uses one pixel per point and flips rows on reading, so probes use the same
 * y-up coordinates as node positions: on a 30-high canvas, y 5 is image row 24. Solid layers and
 * striped pictures serve as input because the colour of each of their pixels is known. The last
 * test goes through the running scene and Screenshot instead, at two pixels per point.
 */
#include <gtest/gtest.h>

#include <cstdint>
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

// Colours are packed as red, green, blue, alpha from the highest byte down, the order in which
// fill takes them apart and pixelAt returns them.
constexpr uint32_t kBlack = 0x000000ff;
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kClear = 0x00000000;

// A small canvas of one pixel per point, opaque black, drawing one tree.
class Canvas {
public:
    // The image is kept between draws, so a second draw on the same canvas would land on top of
    // the first. The tests take a new canvas for each picture.
    Canvas(int width, int height, uint32_t background = kBlack) {
        image_ = ArtFolder::solid(width, height, background);
    }
    // Visits the root directly with the identity transform, so no running scene is needed and the
    // root's own position still counts.
    void draw(Node* root) {
        SoftwareRenderer renderer(image_, 1.0f);
        root->visit(renderer, AffineTransform::IDENTITY);
        EXPECT_EQ(renderer.getClipDepth(), 0u) << "every stencil popped";
    }
    // The pixel whose centre is world point (x + 0.5, y + 0.5).
    uint32_t at(int x, int y) const { return image_.pixelAt(x, image_.getHeight() - 1 - y); }
    const Image& image() const { return image_; }

private:
    Image image_;
};

// Each cast keeps only the low byte after the shift: 0x00ff0080 gives red 0, green 255, blue 0,
// alpha 128.
LayerColor* fill(uint32_t rgba, float width, float height) {
    return LayerColor::create(Color4B(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                                      static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)),
                              width, height);
}

TEST(RendererTest, ColourLayersFillTheirRectangleAndBlendByOpacity) {
    EngineTester tester;
    Canvas canvas(40, 30);
    Node* root = Node::create();
    LayerColor* red = fill(kRed, 20, 10);
    red->setPosition(Vec2(5, 5));
    root->addChild(red);
    // Covers x 20 .. 29 while red covers x 5 .. 24, so the pixel at 22 blends over red and the one
    // at 28 over the black background.
    LayerColor* half = fill(0x00ff0080, 10, 10);  // green at alpha 128
    half->setPosition(Vec2(20, 5));
    root->addChild(half);
    Node* faded = Node::create();  // passes its opacity on
    // Without the cascade the child would ignore its parent's opacity. With it, blue is drawn at
    // 51 / 255 = 0.2, and 255 * 0.2 = 51 = 0x33.
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(51);
    LayerColor* blue = fill(kBlue, 5, 5);
    blue->setPosition(Vec2(30, 20));
    faded->addChild(blue);
    root->addChild(faded);
    // Covers the whole canvas and is added last, so drawing it by mistake would turn every probe
    // white.
    LayerColor* hidden = fill(kWhite, 40, 30);
    hidden->setVisible(false);
    root->addChild(hidden);
    canvas.draw(root);

    EXPECT_EQ(canvas.at(5, 5), kRed);
    EXPECT_EQ(canvas.at(19, 14), kRed) << "last row inside";
    EXPECT_EQ(canvas.at(4, 5), kBlack);
    EXPECT_EQ(canvas.at(5, 15), kBlack);
    // Green gives 255 * 128 / 255 = 128 = 0x80 and red keeps 255 * 127 / 255 = 127 = 0x7f. The
    // result stays opaque because the canvas was.
    EXPECT_EQ(canvas.at(22, 8), 0x7f8000ffu) << "green over red at alpha 128";
    EXPECT_EQ(canvas.at(28, 8), 0x008000ffu) << "green over black";
    EXPECT_EQ(canvas.at(31, 21), 0x000033ffu) << "blue at a fifth";

    // On a transparent canvas the colour stays straight and the alpha is the layer's.
    Canvas clear(10, 10, kClear);
    clear.draw(fill(0x00ff0080, 10, 10));
    // Premultiplied colour would read 0x00800080 here; the green must stay at 0xff.
    EXPECT_EQ(clear.at(3, 3), 0x00ff0080u);
}

TEST(RendererTest, ClippingShowsChildrenOnlyInsideTheStencilPolygon) {
    EngineTester tester;
    struct Case {
        const char* what;
        bool inverted;
        bool hideStencil;
        uint32_t inside, outside;
    };
    // A hidden stencil counts as an empty shape: nothing lies inside it, so the plain clip shows
    // nothing and the inverted one shows everything.
    const Case cases[] = {
        {"plain", false, false, kRed, kBlack},
        {"inverted", true, false, kBlack, kRed},
        {"hidden stencil hides all", false, true, kBlack, kBlack},
        {"hidden stencil, inverted, shows all", true, true, kRed, kRed},
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 30);
        DrawNode* stencil = DrawNode::create();
        // The reel area pattern: a white filled polygon.
        const Vec2 corners[4] = {Vec2(10, 5), Vec2(30, 5), Vec2(30, 25), Vec2(10, 25)};
        stencil->drawPolygon(corners, 4, Color4F::WHITE, 0, Color4F::WHITE);
        stencil->setVisible(!c.hideStencil);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        // The child fills the whole canvas, so any black pixel is the work of the clip.
        clip->addChild(fill(kRed, 40, 30));
        canvas.draw(clip);
        // The polygon covers x 10 .. 29 and y 5 .. 24. These probes are its first and last pixels,
        // and the next two lie just beyond its left and top edges.
        EXPECT_EQ(canvas.at(10, 5), c.inside) << c.what;
        EXPECT_EQ(canvas.at(29, 24), c.inside) << c.what;
        EXPECT_EQ(canvas.at(9, 15), c.outside) << c.what;
        EXPECT_EQ(canvas.at(20, 25), c.outside) << c.what;
    }

    // Nested clips show the overlap; a moved clipping node moves its stencil.
    Canvas canvas(40, 30);
    DrawNode* outerStencil = DrawNode::create();
    outerStencil->drawSolidRect(Vec2(0, 0), Vec2(20, 30), Color4F::WHITE);
    ClippingNode* outer = ClippingNode::create(outerStencil);
    DrawNode* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(0, 0), Vec2(20, 10), Color4F::WHITE);
    ClippingNode* inner = ClippingNode::create(innerStencil);
    // Moves the inner stencil to x 10 .. 29, y 10 .. 19. The outer one covers x 0 .. 19 at full
    // height, so the overlap is the square from 10 to 19 on both axes.
    inner->setPosition(Vec2(10, 10));
    LayerColor* red = fill(kRed, 40, 30);
    // Cancels the clipping node's own offset, so the red covers the whole canvas again and only
    // the two stencils limit it.
    red->setPosition(Vec2(-10, -10));
    inner->addChild(red);
    outer->addChild(inner);
    canvas.draw(outer);
    EXPECT_EQ(canvas.at(15, 15), kRed);
    EXPECT_EQ(canvas.at(25, 15), kBlack) << "outside the outer clip";
    EXPECT_EQ(canvas.at(15, 5), kBlack) << "outside the inner clip";
}

TEST(RendererTest, AlphaThresholdClipsToTheOpaquePartOfASpriteStencil) {
    ArtFolder art;
    EngineTester tester;
    // A piece: transparent left half, opaque right half, 8 x 4.
    art.putPng("img/piece.png", ArtFolder::stripes({0xffffff00, 0xffffffff}, 4, 4));
    struct Case {
        float threshold;
        uint32_t leftHalf;
    };
    // At 0.01 the pixels with alpha 0 drop out of the stencil and the left half stays black. At 1
    // the sprite's whole rectangle clips, transparent half included.
    const Case cases[] = {{0.01f, kBlack}, {1.0f, kRed}};
    for (const Case& c : cases) {
        Canvas canvas(20, 10);
        Node* pieces = Node::create();
        Sprite* piece = Sprite::create("img/piece.png");
        piece->setPosition(Vec2(10, 5));  // covers x 6 .. 14, y 3 .. 7
        pieces->addChild(piece);
        // If shown it would cover x 0 .. 7. Its opaque half holds the probe at x 7, which must be
        // black at threshold 0.01; its transparent half holds the probe at x 2, which can reveal
        // it only at threshold 1.
        Sprite* hiddenPiece = Sprite::create("img/piece.png");
        hiddenPiece->setPosition(Vec2(4, 5));
        hiddenPiece->setVisible(false);  // not collected yet: no picture there
        pieces->addChild(hiddenPiece);
        ClippingNode* clip = ClippingNode::create(pieces);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(fill(kRed, 20, 10));
        canvas.draw(clip);
        EXPECT_EQ(canvas.at(12, 5), kRed) << c.threshold;
        EXPECT_EQ(canvas.at(7, 5), c.leftHalf) << c.threshold;
        EXPECT_EQ(canvas.at(2, 5), kBlack) << "hidden stencil parts clip";
        EXPECT_EQ(canvas.at(12, 8), kBlack);
    }
}

TEST(RendererTest, SpritesDrawTheirPixelsFlippedTintedAndAsPlaceholderBoxes) {
    ArtFolder art;
    EngineTester tester;
    art.putPng("img/rgb.png", ArtFolder::stripes({kRed, kGreen, kBlue}, 2, 3));  // 6 x 3
    Canvas canvas(40, 20);
    Node* root = Node::create();
    Sprite* plain = Sprite::create("img/rgb.png");
    // With the anchor at zero the position is the bottom-left corner, which lets the probes be
    // counted straight from it.
    plain->setAnchorPoint(Vec2::ZERO);
    plain->setPosition(Vec2(1, 1));
    root->addChild(plain);
    Sprite* flipped = Sprite::create("img/rgb.png");
    flipped->setAnchorPoint(Vec2::ZERO);
    flipped->setPosition(Vec2(10, 1));
    // The flip mirrors the picture within its own box: it still covers x 10 .. 15, now with blue
    // first and red last.
    flipped->setFlippedX(true);
    root->addChild(flipped);
    Sprite* tinted = Sprite::create("img/rgb.png");
    tinted->setAnchorPoint(Vec2::ZERO);
    tinted->setPosition(Vec2(20, 1));
    // 6 x 3 becomes 12 x 6, covering x 20 .. 31 and y 1 .. 6, so (31, 6) is the last blue pixel.
    // The tint scales 255 to 128 = 0x80.
    tinted->setScale(2.0f);
    tinted->setColor(Color3B(128, 128, 128));
    root->addChild(tinted);
    Sprite* box = Sprite::create("img/missing.png");  // 64 x 64 placeholder, scaled to 8 x 8
    box->setAnchorPoint(Vec2::ZERO);
    box->setPosition(Vec2(30, 10));
    box->setScale(0.125f);
    root->addChild(box);
    // Has a size as large as the canvas but no picture. It is added last and must leave all the
    // pixels below it alone.
    Sprite* empty = Sprite::create();
    empty->setContentSize(Size(40, 20));
    root->addChild(empty);
    canvas.draw(root);

    EXPECT_EQ(canvas.at(1, 1), kRed);
    EXPECT_EQ(canvas.at(4, 2), kGreen);
    EXPECT_EQ(canvas.at(6, 3), kBlue);
    EXPECT_EQ(canvas.at(7, 1), kBlack);
    EXPECT_EQ(canvas.at(10, 1), kBlue) << "flipped";
    EXPECT_EQ(canvas.at(15, 1), kRed);
    EXPECT_EQ(canvas.at(20, 1), 0x800000ffu) << "tinted";
    EXPECT_EQ(canvas.at(31, 6), 0x000080ffu) << "scaled: each pixel covers 2 x 2";
    EXPECT_EQ(canvas.at(32, 6), kBlack);
    EXPECT_EQ(canvas.at(30, 10), kWhite) << "the box edge";
    EXPECT_EQ(canvas.at(34, 14), 0x7f7f7fffu) << "the box inside";
    EXPECT_EQ(canvas.at(38, 10), kBlack);
}

TEST(RendererTest, SheetFramesTurnedAQuarterAreDrawnUpright) {
    ArtFolder art;
    EngineTester tester;
    // The picture is 2 wide, 4 high: red on top, blue below. Turned a quarter
    // clockwise into the sheet it lies 4 wide, 2 high: its top (red) at the right.
    art.putPng("img/sheet.png", ArtFolder::stripes({kBlue, kBlue, kRed, kRed}, 1, 2));
    Texture2D* sheet = TextureCache::getInstance()->addImage("img/sheet.png");
    // The rectangle gives the upright size, 2 x 4, although the area lying in the sheet is 4 x 2.
    // The true flag marks the frame as turned, and the drawing has to turn it back.
    SpriteFrame* frame = SpriteFrame::createWithTextureInPixels(sheet, Rect(0, 0, 2, 4), true, Vec2::ZERO, Size(2, 4));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 4));
    Canvas canvas(4, 6);
    canvas.draw(sprite);
    // Upright again, red fills the upper rows y 2 .. 3 and blue the lower rows y 0 .. 1.
    EXPECT_EQ(canvas.at(0, 3), kRed);
    EXPECT_EQ(canvas.at(1, 2), kRed);
    EXPECT_EQ(canvas.at(0, 1), kBlue);
    EXPECT_EQ(canvas.at(1, 0), kBlue);
    EXPECT_EQ(canvas.at(2, 0), kBlack);
}

TEST(RendererTest, LabelsDrawTheBuiltInFontInsideTheirBox) {
    ArtFolder art;
    EngineTester tester;
    Canvas canvas(60, 20);
    Label* label = Label::createWithSystemFont("I", "Helvetica", 10);  // one cell: 6 x 12 points
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2(4, 4));
    label->setColor(Color3B(255, 255, 0));
    canvas.draw(label);
    // The glyph's dots fill rows 2 .. 8 of the 12-unit cell: y 4 + 3 .. 4 + 10.
    int lit = 0;
    // Every pixel that is not background must be pure yellow, with no blended edges, and lie
    // inside the label's 6 x 12 box.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (canvas.at(x, y) == kBlack) continue;
            EXPECT_EQ(canvas.at(x, y), 0xffff00ffu) << x << "," << y;
            EXPECT_TRUE(x >= 4 && x < 10 && y >= 4 && y < 16) << "outside the label: " << x << "," << y;
            ++lit;
        }
    }
    // The loop passes over black pixels, so a label that drew nothing would get through it; this
    // count catches that.
    EXPECT_GT(lit, 4);

    // An atlas label draws its cells: "21" of an atlas "0", "1", "2" coloured red, green, blue.
    art.putPng("img/digits.png", ArtFolder::stripes({kRed, kGreen, kBlue}, 4, 5));
    // A cell's index is the character minus the start character: '2' picks the third cell, blue,
    // and '1' the second, green. They land at x 20 .. 23 and 24 .. 27.
    LabelAtlas* digits = LabelAtlas::create("21", "img/digits.png", 4, 5, '0');
    digits->setPosition(Vec2(20, 2));
    Canvas atlas(40, 10);
    atlas.draw(digits);
    EXPECT_EQ(atlas.at(20, 2), kBlue);
    EXPECT_EQ(atlas.at(23, 6), kBlue);
    EXPECT_EQ(atlas.at(24, 2), kGreen);
    EXPECT_EQ(atlas.at(28, 2), kBlack);
}

TEST(RendererTest, NinePatchesKeepCornersAndStretchTheMiddle) {
    ArtFolder art;
    EngineTester tester;
    // 6 x 6: a 2-pixel red frame around a 2 x 2 green centre.
    Image image = ArtFolder::solid(6, 6, kRed);
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            // Four bytes a pixel, rows in sequence: pixel (2, 2) starts at (2 * 6 + 2) * 4 = 56.
            // Clearing red and raising green is enough, since blue is already 0 and alpha 255.
            uint8_t* p = &image.getData()[static_cast<size_t>((y * 6 + x) * 4)];
            p[0] = 0;
            p[1] = 255;
        }
    }
    art.putPng("img/panel.png", image);
    // The rectangle is the stretchable centre. What remains around it, 6 - 2 - 2 = 2 on the right
    // and likewise on the other sides, becomes the insets.
    Scale9Sprite* panel = Scale9Sprite::create("img/panel.png", Rect(2, 2, 2, 2));
    EXPECT_EQ(panel->getOriginalSize(), Size(6, 6));
    EXPECT_FLOAT_EQ(panel->getInsetLeft(), 2);
    EXPECT_FLOAT_EQ(panel->getInsetBottom(), 2);
    // The caps keep their 2 points, so the centre grows to 16 x 6 and covers x 2 .. 17 and y 2 ..
    // 7.
    panel->setPreferredSize(Size(20, 10));
    panel->setAnchorPoint(Vec2::ZERO);
    Canvas canvas(24, 12);
    canvas.draw(panel);
    EXPECT_EQ(canvas.at(1, 1), kRed);
    EXPECT_EQ(canvas.at(2, 2), kGreen) << "the centre starts after the inset";
    EXPECT_EQ(canvas.at(17, 7), kGreen) << "and is stretched";
    EXPECT_EQ(canvas.at(18, 7), kRed);
    EXPECT_EQ(canvas.at(10, 9), kRed) << "top edge keeps its height";
    EXPECT_EQ(canvas.at(20, 5), kBlack);

    // Smaller than its insets: the caps shrink and meet.
    panel->setPreferredSize(Size(2, 2));
    Canvas small(4, 4);
    small.draw(panel);
    EXPECT_EQ(small.at(0, 0), kRed);
    EXPECT_EQ(small.at(1, 1), kRed);
    EXPECT_EQ(small.at(2, 2), kBlack);
}

TEST(RendererTest, ScrollViewsClipToTheirViewAndRenderTexturesKeepWhatWasDrawn) {
    ArtFolder art;
    EngineTester tester;
    ScrollView* view = ScrollView::create(Size(10, 10));
    view->setPosition(Vec2(5, 5));
    view->setContentSize(Size(30, 10));
    view->addChild(fill(kGreen, 30, 10));
    // Moves the content to x 0 .. 29 while the view spans x 5 .. 14. Green would therefore reach
    // both x 4 and x 15, and only clipping keeps them black.
    view->setContentOffset(Vec2(-5, 0));
    Canvas canvas(40, 20);
    canvas.draw(view);
    EXPECT_EQ(canvas.at(5, 5), kGreen);
    EXPECT_EQ(canvas.at(14, 14), kGreen);
    EXPECT_EQ(canvas.at(15, 5), kBlack) << "content beyond the view is clipped";
    EXPECT_EQ(canvas.at(4, 5), kBlack);

    // A snapshot of a node of its content size.
    Node* card = Node::create();
    card->setContentSize(Size(8, 6));
    card->addChild(fill(kRed, 8, 6));
    LayerColor* corner = fill(kBlue, 2, 2);
    corner->setPosition(Vec2(6, 4));
    card->addChild(corner);
    RenderTexture* snapshot = RenderTexture::create(8, 6);
    // Drawing is accepted only between this call and end(), and the image is read after end().
    ASSERT_TRUE(snapshot->beginWithClear(0, 0, 0, 0));
    snapshot->drawNode(card);
    snapshot->end();
    Image shot;
    ASSERT_TRUE(snapshot->newImage(shot));
    EXPECT_EQ(shot.getWidth(), 8);
    // Image rows count from the top, so row 5 of 6 is the bottom one and row 0 the top.
    EXPECT_EQ(shot.pixelAt(0, 5), kRed) << "bottom left";
    EXPECT_EQ(shot.pixelAt(7, 0), kBlue) << "top right";
    // Shown in a scene like a sprite.
    snapshot->setPosition(Vec2(20, 2));
    // The texture is placed by its bottom-left corner: the blue corner's last pixel appears at 20
    // + 7 = 27 and 2 + 5 = 7.
    Canvas shown(40, 10);
    shown.draw(snapshot);
    EXPECT_EQ(shown.at(20, 2), kRed);
    EXPECT_EQ(shown.at(27, 7), kBlue);

    LogCapture capture;
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    // Coming after end(), this call logs the second of the two errors; the first comes from the
    // zero width above.
    snapshot->drawNode(card);  // not drawing
    EXPECT_EQ(capture.count("error:RenderTexture::"), 2u);
}

TEST(RendererTest, ScreenshotWritesTheRunningSceneAsPngAndJpeg) {
    ArtFolder art;
    EngineTester tester;
    LogCapture capture;
    Image none;
    EXPECT_FALSE(Screenshot::capture(none)) << "no scene yet";
    EXPECT_EQ(capture.count("error:Screenshot::capture"), 1u);

    // The 480 x 320 point window becomes 960 x 640 pixels. The red layer, 240 points wide, then
    // fills the left 480 pixels, and x 950 falls in the uncovered half.
    Director::getInstance()->setContentScaleFactor(2.0f);
    Scene* scene = tester.runScene(Scene::create());
    LayerColor* left = fill(kRed, 240, 320);
    scene->addChild(left);
    Label* caption = Label::createWithSystemFont("WIN", "Helvetica-Bold", 20);
    caption->setPosition(Vec2(360, 160));
    scene->addChild(caption);
    const std::string png = art.scratch("shot.png");
    ASSERT_TRUE(Screenshot::saveToFile(png));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(png));
    EXPECT_EQ(back.getWidth(), 960);
    EXPECT_EQ(back.getHeight(), 640);
    EXPECT_EQ(back.pixelAt(10, 10), kRed);
    EXPECT_EQ(back.pixelAt(950, 10), kBlack) << "over opaque black";
    bool textShown = false;
    // The caption's centre at (360, 160) points is pixel (720, 320). The scan runs 60 pixels to
    // either side along that row and stops at the first pure white dot.
    for (int x = 660; x < 780 && !textShown; ++x) textShown = back.pixelAt(x, 320) == kWhite;
    EXPECT_TRUE(textShown) << "the caption's dots";

    const std::string jpeg = art.scratch("shot.jpg");
    ASSERT_TRUE(Screenshot::saveToFile(jpeg));
    Image jpegBack;
    ASSERT_TRUE(jpegBack.initWithImageFile(jpeg));
    // JPEG is lossy, so only the format and width are compared here, not exact colours.
    EXPECT_EQ(jpegBack.getFormat(), Image::Format::JPEG);
    EXPECT_EQ(jpegBack.getWidth(), 960);
    // The file name's extension selects the format, and one that is not supported makes the save
    // return false.
    EXPECT_FALSE(Screenshot::saveToFile(art.scratch("shot.gif")));
}

}  // namespace
