// The process-wide cache of sprite frames by name, filled from the frame lists of
// packed sheets (XML property lists: a "frames" dictionary of frame records in one of
// the formats 0 to 3 named by "metadata"/"format", and the sheet's image in
// "metadata"/"textureFileName" beside the list, else the list's name with ".png").
// A sheet image that is not on disk gives a placeholder texture, so the frames keep
// their sizes. Game thread only.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/Value.h"
#include "engine/textures/RetainedMap.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

class Texture2D;

class SpriteFrameCache {
public:
    // The one cache; it registers its purge with the director on first use.
    static SpriteFrameCache* getInstance();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds the frames of a frame list (a second call for a loaded list does nothing).
    // A frame of a name already cached replaces it. Returns false (logged) when the
    // list is missing, not a property list or of an unknown format; records that are
    // not dictionaries are skipped.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the sheet image given.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The frames of a list already read, on a texture; false (logged) for a null
    // texture or an unknown format.
    bool addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    // Whether the list was loaded (and not removed since).
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Caches a frame under a name (replacing); null is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of a name, or null. Not a new reference.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name a frame is cached under, or "".
    std::string getNameOfSpriteFrame(const SpriteFrame* frame) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames a list added (by their names in the list).
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrame(const std::string& name, const ValueMap& record, int format, Texture2D* texture);

    RetainedMap<SpriteFrame> frames_;
    std::set<std::string> loadedFiles_;
};

}  // namespace engine
