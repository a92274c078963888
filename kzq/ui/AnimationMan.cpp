/*
 * Builds engine animations from the frame names listed in a file. Both entry points read the
 * names, resolve them to sprite frames and wrap those in an animation; createAnimation asks the
 * animation cache first and stores its result there, while createRandomAnimation shuffles the
 * names before resolving them.
 */
#include "kzq/ui/AnimationMan.h"

#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/textures/Animation.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "kzq/core/Random.h"

namespace kzq {

namespace {

// The frame names of the list, in ascending byte order; empty when the file is
// missing or has no "frames" dictionary.
bool frameNames(const std::string& path, std::vector<std::string>& names) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // False means only that the file is missing, and nothing is logged for it. A list without a
    // usable dictionary is logged and returns true with no names, which animationOf later turns
    // into null.
    if (!files->isFileExist(path)) return false;
    const engine::ValueMap list = files->getValueMapFromFile(path);
    const auto frames = list.find("frames");
    if (frames == list.end() || frames->second.getType() != engine::Value::Type::MAP) {
        engine::log("error:AnimationMan::createAnimation, no frames dictionary, file=%s", path.c_str());
        return true;
    }
    for (const auto& entry : frames->second.asValueMap()) names.push_back(entry.first);
    return true;
}

// The frames of the names, loading the list into the cache when one is missing;
// names the cache still lacks are left out (logged).
std::vector<engine::SpriteFrame*> framesOf(const std::string& path, const std::vector<std::string>& names) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    for (const std::string& name : names) {
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (frame == nullptr) {
            // The whole list is loaded at the first name the cache lacks, so the names after it
            // are normally found at once. A name the file cannot supply triggers a load each time
            // it is met.
            cache->addSpriteFramesWithFile(path);
            frame = cache->getSpriteFrameByName(name);
        }
        if (frame == nullptr) {
            engine::log("error:AnimationMan::createAnimation, frame missing, file=%s, frame=%s", path.c_str(),
                        name.c_str());
            continue;
        }
        frames.push_back(frame);
    }
    return frames;
}

engine::Animation* animationOf(const std::vector<engine::SpriteFrame*>& frames) {
    if (frames.empty()) return nullptr;
    return engine::Animation::createWithSpriteFrames(frames, 0.0f, 1);
}

}  // namespace

engine::Animation* AnimationMan::createAnimation(const std::string& path) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    if (engine::Animation* cached = cache->getAnimation(path)) return cached;
    std::vector<std::string> names;
    if (!frameNames(path, names)) return nullptr;
    engine::Animation* animation = animationOf(framesOf(path, names));
    // Only a finished animation is cached, so a path that gave null is tried afresh on the next
    // call.
    if (animation != nullptr) cache->addAnimation(animation, path);
    return animation;
}

engine::Animation* AnimationMan::createRandomAnimation(const std::string& path) {
    std::vector<std::string> names;
    if (!frameNames(path, names)) return nullptr;
    // Works from the last position down, swapping each name with one drawn from the positions up
    // to it. Lists of zero or one name skip the loop, which also keeps i - 1 from wrapping.
    for (size_t i = names.size(); i > 1; --i) {
        std::swap(names[i - 1], names[Random::i32RandomUniform(static_cast<uint32_t>(i - 1))]);
    }
    return animationOf(framesOf(path, names));
}

}  // namespace kzq
