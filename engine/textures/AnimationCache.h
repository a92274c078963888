// The process-wide cache of animations by name (screens cache the animation of a
// frame list under the list's path). Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/textures/Animation.h"
#include "engine/textures/RetainedMap.h"

namespace engine {

class AnimationCache {
public:
    // The one cache; it registers its purge with the director on first use.
    static AnimationCache* getInstance();
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Keeps the animation under the name, replacing what it held; null is ignored.
    void addAnimation(Animation* animation, const std::string& name);
    // The animation of a name, or null. Not a new reference: a change to it is seen
    // by everyone who takes it from the cache.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    // Drops the animations nothing but the cache holds.
    void removeUnusedAnimations();
    void removeAllAnimations();
    size_t getAnimationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;

    RetainedMap<Animation> animations_;
};

}  // namespace engine
