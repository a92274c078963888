/*
 * Loads images, frame lists and animations through the engine's caches and checks the sizes,
 * placeholders, log entries and lifetimes that result. ArtFolder supplies the files a test needs;
 * an image that is not there becomes a placeholder box sized by the ImageManifest. Frames refer to
 * textures and animations to frames, so the later tests follow those references through a purge
 * and a full teardown. Each test builds the ArtFolder before the EngineTester, so the files
 * outlast the engine that reads them.
 */
#include <gtest/gtest.h>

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

TEST(TextureTest, ImagesOffDiskArePlaceholdersOfTheManifestSize) {
    ArtFolder art;
    EngineTester tester;
    ImageManifest::loadFromText(R"({"default": [30, 20], "images": {"img/ui/lobby/gate.png": [120, 80]}})");
    art.putPng("img/real.png", ArtFolder::solid(6, 4, 0xff0000ff));
    art.put("img/broken.png", "not a picture");
    struct Case {
        std::string path;
        bool placeholder;
        int pixelsWide, pixelsHigh;
        // Tells a missing file from a damaged one: both give a box, but only the damaged one is an
        // error.
        bool logs;
    };
    const Case cases[] = {
        {"img/ui/lobby/gate.png", true, 120, 80, false},  // named by the manifest
        {"img/ui/other.png", true, 30, 20, false},        // the manifest's default
        {"img/real.png", false, 6, 4, false},             // decoded from disk
        {"img/broken.png", true, 30, 20, true},           // damaged: logged, a box
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the error of one is not counted in the next.
        LogCapture capture;
        Texture2D* texture = TextureCache::getInstance()->addImage(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->isPlaceholder(), c.placeholder) << c.path;
        // A placeholder has a size but no decoded image behind it.
        EXPECT_EQ(texture->getImage() == nullptr, c.placeholder) << c.path;
        EXPECT_EQ(texture->getPixelsWide(), c.pixelsWide) << c.path;
        EXPECT_EQ(texture->getPixelsHigh(), c.pixelsHigh) << c.path;
        EXPECT_EQ(capture.count("error:TextureCache::addImage"), c.logs ? 1u : 0u) << c.path;
        // Counts errors from anywhere, so a quiet case may not log under another name either.
        EXPECT_EQ(capture.count("error:") > 0, c.logs) << c.path;
        // Placeholders are cached like real pictures: asking again gives the same object. This
        // comes after the log counts, which therefore cover the first load alone.
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.path), texture) << "cached: " << c.path;
    }
    LogCapture capture;
    // An empty path is refused with null and an error; it does not get the default box.
    EXPECT_EQ(TextureCache::getInstance()->addImage(""), nullptr);
    EXPECT_EQ(capture.count("error:TextureCache::addImage"), 1u);
}

TEST(TextureTest, PointSizesFollowTheContentScaleFactor) {
    ArtFolder art;
    EngineTester tester;
    ImageManifest::loadFromText(R"({"default": [64, 64], "images": {"img/bg.jpg": [960, 640]}})");
    // Must be set before the sprites are made, as their point sizes are worked out from it: 960 x
    // 640 pixels at factor 2 are 480 x 320 points.
    Director::getInstance()->setContentScaleFactor(2.0f);
    Sprite* bg = Sprite::create("img/bg.jpg");
    EXPECT_EQ(bg->getContentSize(), Size(480, 320));
    EXPECT_TRUE(bg->isPlaceholder());
    // A region is given in points and taken from the texture's pixels.
    Sprite* part = Sprite::create("img/bg.jpg", Rect(10, 20, 30, 40));
    EXPECT_EQ(part->getContentSize(), Size(30, 40));
    // Both origin and size are multiplied by 2: (10, 20, 30, 40) in points becomes (20, 40, 60,
    // 80) in pixels.
    EXPECT_EQ(part->getSpriteFrame()->getRectInPixels(), Rect(20, 40, 60, 80));
}

// Names its texture in the metadata, relative to the list's own folder. The "junk" entry is a
// string where a dictionary belongs and must be passed over without failing the whole list.
const char* const kSheetFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict>
      <key>frame</key><string>{{0,0},{4,2}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{4,2}</string></dict>
    <key>b.png</key><dict>
      <key>frame</key><string>{{4,0},{2,4}}</string><key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{6,8}</string></dict>
    <key>junk</key><string>not a frame</string>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";

// Has no metadata, so both the format and the texture name have to be assumed. The negative
// originalWidth is deliberate input: the expected original size is 5 x 6.
const char* const kSheetFormat0 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>c.png</key><dict>
      <key>x</key><integer>1</integer><key>y</key><integer>2</integer>
      <key>width</key><integer>3</integer><key>height</key><integer>4</integer>
      <key>offsetX</key><real>0.5</real><key>offsetY</key><real>-0.5</real>
      <key>originalWidth</key><integer>-5</integer><key>originalHeight</key><integer>6</integer></dict>
  </dict>
</dict></plist>)";

// Uses other key names for the same data, and has an alias under which the frame must be found as
// well. Its metadata names no texture, so the name comes from the list's path, as for format 0.
const char* const kSheetFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>d.png</key><dict>
      <key>textureRect</key><string>{{2,2},{8,6}}</string><key>spriteOffset</key><string>{0,1}</string>
      <key>spriteSourceSize</key><string>{8,8}</string><key>textureRotated</key><false/>
      <key>aliases</key><array><string>d-alias.png</string></array></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

TEST(TextureTest, FrameListsOfEveryFormatFillTheFrameCache) {
    ArtFolder art;
    EngineTester tester;
    // The one picture written here. The textures of old.plist and new.plist do not exist, so
    // frames c and d sit on placeholders.
    art.putPng("img/sheet.png", ArtFolder::solid(16, 16, 0xffffffff));
    art.put("img/sheet.plist", kSheetFormat2);
    art.put("img/old.plist", kSheetFormat0);
    art.put("img/new.plist", kSheetFormat3);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("img/sheet.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("img/old.plist"));  // no metadata: img/old.png
    ASSERT_TRUE(cache->addSpriteFramesWithFile("img/new.plist"));
    struct Case {
        std::string name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
        bool placeholderTexture;
    };
    // The rect of the rotated b.png is expected as the list writes it, 2 x 4, with the turn told
    // by the flag alone.
    const Case cases[] = {
        {"a.png", Rect(0, 0, 4, 2), false, Vec2(0, 0), Size(4, 2), false},
        {"b.png", Rect(4, 0, 2, 4), true, Vec2(1, -1), Size(6, 8), false},
        {"c.png", Rect(1, 2, 3, 4), false, Vec2(0.5f, -0.5f), Size(5, 6), true},
        {"d.png", Rect(2, 2, 8, 6), false, Vec2(0, 1), Size(8, 8), true},
        {"d-alias.png", Rect(2, 2, 8, 6), false, Vec2(0, 1), Size(8, 8), true},
    };
    for (const Case& c : cases) {
        SpriteFrame* frame = cache->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRectInPixels(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffsetInPixels(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSizeInPixels(), c.original) << c.name;
        EXPECT_EQ(frame->getTexture()->isPlaceholder(), c.placeholderTexture) << c.name;
    }
    EXPECT_EQ(cache->getSpriteFrameByName("junk"), nullptr);
    // a, b, c, d and the alias; the junk entry adds none.
    EXPECT_EQ(cache->getSpriteFrameCount(), 5u);

    // A sprite of a trimmed frame takes the untrimmed size.
    Sprite* sprite = Sprite::createWithSpriteFrameName("b.png");
    EXPECT_EQ(sprite->getContentSize(), Size(6, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("b.png")));

    // Loading a list again keeps its frames as they are.
    SpriteFrame* before = cache->getSpriteFrameByName("a.png");
    // The file now lists no frames at all, yet loading it again succeeds and a.png remains the
    // same object.
    art.put("img/sheet.plist", "<plist><dict/></plist>");
    EXPECT_TRUE(cache->addSpriteFramesWithFile("img/sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), before);
}

TEST(TextureTest, MissingListsAndFramesAreLoggedAndLeaveAPlaceholder) {
    ArtFolder art;
    EngineTester tester;
    art.put("img/odd.plist", R"(<plist><dict><key>frames</key><dict/>
        <key>metadata</key><dict><key>format</key><integer>7</integer></dict></dict></plist>)");
    LogCapture capture;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("img/none.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("img/odd.plist"));
    // A list that failed must not be marked as loaded, or a later attempt would be taken for a
    // repeat.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("img/odd.plist"));
    EXPECT_EQ(capture.count("error:SpriteFrameCache::"), 2u);

    Sprite* sprite = Sprite::createWithSpriteFrameName("flame_effect01.png");
    ASSERT_NE(sprite, nullptr) << "the screen goes on with a box";
    EXPECT_TRUE(sprite->isPlaceholder());
    // No manifest is loaded in this test, so the box has the built-in size.
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    EXPECT_EQ(capture.count("error:Sprite::createWithSpriteFrameName"), 1u);

    // An unknown name leaves the sprite's present picture in place, unlike creation, which falls
    // back to a box.
    sprite->setSpriteFrame("nothing.png");
    EXPECT_EQ(capture.count("error:Sprite::setSpriteFrame"), 1u);
    EXPECT_TRUE(sprite->isPlaceholder()) << "unchanged";
    EXPECT_EQ(Sprite::create(""), nullptr);
}

TEST(TextureTest, PurgeDropsOnlyWhatNoNodeHolds) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    art.putPng("img/sheet.png", ArtFolder::solid(16, 16, 0xffffffff));
    art.put("img/sheet.plist", kSheetFormat2);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    AnimationCache* animations = AnimationCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("img/sheet.plist"));
    scene->addChild(Sprite::create("img/kept.png"));
    // Not added to any parent, so after the next step the texture cache is all that holds its
    // picture.
    Sprite::create("img/dropped.png");
    Animation* walk = Animation::createWithSpriteFrames({frames->getSpriteFrameByName("a.png")}, 0.1f);
    animations->addAnimation(walk, "walk");
    tester.step();  // the pool lets go of what was made
    // kept.png, dropped.png and the sheet.
    EXPECT_EQ(textures->getTextureCount(), 3u);

    // One purge has to clear a chain: the animation holds a frame and the frame holds the sheet.
    // Textures must therefore go last; dropped first, the sheet would still be in use and would
    // stay.
    Director::getInstance()->purgeCachedData();
    EXPECT_NE(textures->getTextureForKey("img/kept.png"), nullptr) << "a sprite on stage holds it";
    EXPECT_EQ(textures->getTextureForKey("img/dropped.png"), nullptr);
    EXPECT_EQ(animations->getAnimation("walk"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u) << "the animation's frames went with it";
    EXPECT_EQ(textures->getTextureForKey("img/sheet.png"), nullptr) << "and their sheet";
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("img/sheet.plist")) << "it can be loaded again";
    EXPECT_TRUE(frames->addSpriteFramesWithFile("img/sheet.plist"));
}

TEST(TextureTest, ResetLeavesNoCachedObjectAlive) {
    ArtFolder art;
    // Taken before the tester exists, so that everything the engine creates for itself counts as
    // well. The comparison has to stand outside the inner block, since it is the end of the tester
    // that resets the engine.
    const size_t baseline = Ref::liveCount();
    {
        EngineTester tester;
        Scene* scene = tester.runScene(Scene::create());
        art.put("img/sheet.plist", kSheetFormat2);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/sheet.plist");
        scene->addChild(Sprite::createWithSpriteFrameName("a.png"));
        scene->addChild(Label::createWithSystemFont("hi", "Helvetica", 12));
        tester.step();
        // Shows that the count does move; without this the equality below could hold for a count
        // that stays put.
        EXPECT_GT(Ref::liveCount(), baseline);
    }
    EXPECT_EQ(Ref::liveCount(), baseline);
}

}  // namespace
