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
            made->removeUnusedAnimations();
            SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
            TextureCache::getInstance()->removeUnusedTextures();
        });
        return made;
    }();
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    animation->retain();
    auto found = animations_.find(name);
    if (found != animations_.end()) {
        found->second->release();
        found->second = animation;
    } else {
        animations_.emplace(name, animation);
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return;
    Animation* animation = found->second;
    animations_.erase(found);
    animation->release();
}

void AnimationCache::removeUnusedAnimations() {
    for (auto it = animations_.begin(); it != animations_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = animations_.erase(it);
        } else {
            ++it;
        }
    }
}

void AnimationCache::removeAllAnimations() {
    auto animations = std::move(animations_);
    animations_.clear();
    for (auto& entry : animations) entry.second->release();
}

}  // namespace engine
