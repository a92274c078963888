// The images of scene files: a sprite-frame name, an image file, or a frame of a
// frame list the file names (loaded into the sprite-frame cache first). Art that is
// not on disk gives the placeholder frames the texture cache makes.
#pragma once

#include "engine/Value.h"

namespace engine {

class Sprite;
class SpriteFrame;

class SceneImage {
public:
    // The frame for an image entry: a text is a frame of the sprite-frame cache, else
    // the whole picture of that image file; {"plist", "frame"} adds the list's frames
    // to the cache and takes the named one. Null (not a new reference) when the entry
    // has another form or the list lacks the frame (logged).
    static SpriteFrame* toSpriteFrame(const Value& image);
    // A new sprite (autoreleased) of the entry's frame, or null as above.
    static Sprite* toSprite(const Value& image);
};

}  // namespace engine
