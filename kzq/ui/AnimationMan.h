// Sprite-frame animations from a frame-list file: its frames in name order (cached
// under the file's path) or shuffled. The engine's caches hold what it makes.
#pragma once

#include <string>

namespace engine {
class Animation;
}

namespace kzq {

class AnimationMan {
public:
    // The frames of the list's "frames" dictionary in ascending name order, one
    // loop, a delay of 0 (callers set it); cached under `path`, so a second call
    // returns the same animation. Null when the file does not exist or names no
    // frame the sprite-frame cache can give.
    static engine::Animation* createAnimation(const std::string& path);
    // The same frames shuffled with kzq::Random, neither looked up in nor added to
    // the cache. Null as above.
    static engine::Animation* createRandomAnimation(const std::string& path);
};

}  // namespace kzq
