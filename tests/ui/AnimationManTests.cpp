// Frame animations from frame lists: name order and the cache, shuffled order,
// frames already in the frame cache, and lists that are missing or lack frames.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/textures/Animation.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "kzq/core/Random.h"
#include "kzq/ui/AnimationMan.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Four frames whose names sort differently from their order in the file.
const char* const kFlame = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>flame_effect03.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
    <key>flame_effect01.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string></dict>
    <key>flame_effect04.png</key><dict><key>frame</key><string>{{8,0},{4,4}}</string></dict>
    <key>flame_effect02.png</key><dict><key>frame</key><string>{{12,0},{4,4}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)";

// A well-formed list that has no frames key, to tell an empty list from an absent file.
const char* const kNoFrames = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";

class AnimationManTest : public UiTest {
protected:
    // Turns an animation into the names its frames have in the shared frame cache, so that order
    // can be compared as text; the frames must still be in that cache for the lookup to find them.
    std::vector<std::string> frameNames(const engine::Animation* animation) const {
        std::vector<std::string> names;
        for (size_t i = 0; i < animation->getFrameCount(); ++i) {
            names.push_back(engine::SpriteFrameCache::getInstance()->getNameOfSpriteFrame(
                static_cast<const engine::SpriteFrame*>(animation->getFrameAt(i))));
        }
        return names;
    }
    // The file lists 03, 01, 04, 02, so an animation that kept file order would not equal this.
    const std::vector<std::string> sorted = {"flame_effect01.png", "flame_effect02.png", "flame_effect03.png",
                                             "flame_effect04.png"};
};

TEST_F(AnimationManTest, FramesComeInNameOrderOnceAndAreCachedUnderThePath) {
    writeAsset("img/ui/flame/effect.plist", kFlame);
    engine::Animation* first = kzq::AnimationMan::createAnimation("img/ui/flame/effect.plist");
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frameNames(first), sorted);
    EXPECT_EQ(first->getDelayPerUnit(), 0.0f);
    EXPECT_EQ(first->getLoops(), 1u);
    // The delay is changed through the first pointer and read through the second, which shows that
    // both calls hand out one shared object. 0.125 is exact in binary, so the float comparison is
    // too.
    first->setDelayPerUnit(0.125f);
    engine::Animation* second = kzq::AnimationMan::createAnimation("img/ui/flame/effect.plist");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->getDelayPerUnit(), 0.125f);  // one caller's delay is the other's
}

TEST_F(AnimationManTest, FramesAlreadyInTheFrameCacheAreNotLoadedAgain) {
    writeAsset("img/ui/flame/effect.plist", kFlame);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Loads the four frames under the first path; the second list then repeats their names, so
    // nothing needs loading for it.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("img/ui/flame/effect.plist"));
    engine::SpriteFrame* known = frames->getSpriteFrameByName("flame_effect01.png");
    // A list that names frames already cached, without art of its own.
    writeAsset("img/other.plist", kFlame);
    engine::Animation* animation = kzq::AnimationMan::createAnimation("img/other.plist");
    ASSERT_NE(animation, nullptr);
    // Frame 0 is flame_effect01.png by name order. Comparing pointers shows that the cached frame
    // was reused, where an equal name could also come from a fresh copy.
    EXPECT_EQ(animation->getFrameAt(0), known);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("img/other.plist"));
}

TEST_F(AnimationManTest, AShuffledAnimationHoldsTheSameFramesAndIsNotCached) {
    writeAsset("img/ui/flame/effect.plist", kFlame);
    kzq::Random::seed(7);
    engine::Animation* shuffled = kzq::AnimationMan::createRandomAnimation("img/ui/flame/effect.plist");
    ASSERT_NE(shuffled, nullptr);
    std::vector<std::string> names = frameNames(shuffled);
    // Sorting removes the shuffle, so the check holds for any order and fails if a frame is lost
    // or repeated.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("img/ui/flame/effect.plist"), nullptr);
    // With nothing cached, a second call must build a new animation.
    EXPECT_NE(kzq::AnimationMan::createRandomAnimation("img/ui/flame/effect.plist"), shuffled);
    // The same seed gives the same order.
    kzq::Random::seed(7);
    const std::vector<std::string> again =
        frameNames(kzq::AnimationMan::createRandomAnimation("img/ui/flame/effect.plist"));
    EXPECT_EQ(again, frameNames(shuffled));
}

TEST_F(AnimationManTest, AMissingListOrOneWithoutFramesGivesNoAnimation) {
    writeAsset("img/empty.plist", kNoFrames);
    for (const char* path : {"img/missing.plist", "img/empty.plist"}) {
        // Names the path in a failure message, as both lists pass through the same checks.
        SCOPED_TRACE(path);
        EXPECT_EQ(kzq::AnimationMan::createAnimation(path), nullptr);
        EXPECT_EQ(kzq::AnimationMan::createRandomAnimation(path), nullptr);
        // A failed call must not leave an entry under the path, where a later lookup would find
        // it.
        EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation(path), nullptr);
    }
}

}  // namespace
}  // namespace uitest
