/*
 * Keeps animations by name in a RetainedMap, which does the reference counting, and has the
 * director's purge drop the unused ones.
 */
#include "engine/textures/AnimationCache.h"

#include "engine/base/Director.h"
#include "engine/textures/Animation.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache* cache = [] {
        auto* made = new AnimationCache();
        // Animations hold frames, which hold textures: what they leave goes with them.
        Director::getInstance()->addPurgeHook("AnimationCache", [made] {
            // Keep this order: a frame still held by an unused animation counts as used, and so
            // does the texture under it, so the reverse order would leave both behind.
            made->removeUnusedAnimations();
            SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
            TextureCache::getInstance()->removeUnusedTextures();
        });
        return made;
    }();
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) animations_.put(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const { return animations_.get(name); }

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

// An animation under two names goes from both when its reference count is exactly 2.
void AnimationCache::removeUnusedAnimations() { animations_.eraseUnused(); }

void AnimationCache::removeAllAnimations() { animations_.clear(); }

}  // namespace engine
