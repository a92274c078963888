/*
 * Plays frame animations on sprites and checks which picture shows after a given time, through the
 * sprite's width or the frame it displays. threeFrames() makes the frames and also puts them in
 * the frame cache as walk0.png to walk2.png, so a test that creates a sprite by such a name must
 * call it first. The ArtFolder is built before the tester and therefore outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArtFolder.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using enginetest::ArtFolder;

// Three frames of one sheet, of widths 10, 20 and 30 points, so the sprite's
// content size tells which one it shows.
std::vector<SpriteFrame*> threeFrames() {
    Texture2D* sheet = TextureCache::getInstance()->addImage("img/walk.png");
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        // The regions span x 0-10, 10-30 and 20-50. They overlap, which does not matter here, as
        // the widths tell them apart.
        SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(10.0f * i, 0, 10.0f * (i + 1), 8));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, "walk" + std::to_string(i) + ".png");
        frames.push_back(frame);
    }
    return frames;
}

float shownWidth(const Sprite* sprite) { return sprite->getContentSize().width; }

TEST(SpriteAnimationTest, AnimatePlaysFramesAndRestoresTheSpritesOwnPicture) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    Sprite* sprite = Sprite::create("img/idle.png");  // 64 x 64, a picture not made from a frame
    scene->addChild(sprite);
    Animation* animation = Animation::createWithSpriteFrames(threeFrames(), 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));

    std::vector<float> widths = {shownWidth(sprite)};
    // Two loops of three frames at 0.1 s take 0.6 s, or 36 steps, so 40 steps reach past the end.
    // Only changes of width are kept, which leaves 64 at the start, the six frames and the
    // restored 64.
    for (int frame = 0; frame < 40; ++frame) {
        tester.step();
        if (widths.empty() || widths.back() != shownWidth(sprite)) widths.push_back(shownWidth(sprite));
    }
    EXPECT_EQ(widths, (std::vector<float>{64, 10, 20, 30, 10, 20, 30, 64}));
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("img/idle.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 64));
}

TEST(SpriteAnimationTest, WithoutRestoreTheLastFrameStaysAndStoppingKeepsTheFrameShown) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    const std::vector<SpriteFrame*> frames = threeFrames();
    Sprite* sprite = Sprite::createWithSpriteFrameName("walk0.png");
    scene->addChild(sprite);
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    animation->retain();  // used across frames, as a cache would keep it
    sprite->runAction(Animate::create(animation));
    tester.advance(0.35);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[2]));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    // 0.15 s falls in the second frame's slot, 0.1 to 0.2 s.
    tester.advance(0.15);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1]));
    sprite->stopAllActions();
    // Had the loop gone on, 1.15 s would be 0.25 s into a pass and frames[2] would show.
    tester.advance(1.0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1]));
    animation->release();
}

TEST(SpriteAnimationTest, CachedAnimationsAreSharedAndNullFramesAreRefused) {
    ArtFolder art;
    EngineTester tester;
    const std::vector<SpriteFrame*> frames = threeFrames();
    Animation* animation = Animation::createWithSpriteFrames({frames[0], nullptr, frames[1]});
    EXPECT_EQ(animation->getFrameCount(), 2u) << "a null frame is skipped";
    AnimationCache::getInstance()->addAnimation(animation, "img/walk.plist");
    // Set through the cache's pointer and read through the local one, which shows that both are
    // the same object. Two frames of 0.75 s make the 1.5 s below.
    AnimationCache::getInstance()->getAnimation("img/walk.plist")->setDelayPerUnit(1.5f / 2);
    EXPECT_EQ(animation->getDelayPerUnit(), 0.75f) << "a delay set by one user is seen by the other";
    EXPECT_EQ(animation->getDuration(), 1.5f);
    EXPECT_EQ(Animate::create(animation)->getDuration(), 1.5);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("other"), nullptr);
}

}  // namespace
