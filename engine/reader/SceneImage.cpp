/*
 * Finds the sprite frame an image entry stands for and can wrap it in a sprite. A plain text is
 * looked up in the frame cache first, so a cached frame wins over an image file of the same name.
 * Both methods hand failure on as null.
 */
#include "engine/reader/SceneImage.h"

#include <string>

#include "engine/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneProperty.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

SpriteFrame* SceneImage::toSpriteFrame(const Value& image) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    std::string name;
    if (SceneProperty::toString(image, name)) {
        if (name.empty()) return nullptr;
        if (SpriteFrame* cached = frames->getSpriteFrameByName(name)) return cached;
        Texture2D* texture = TextureCache::getInstance()->addImage(name);
        if (!texture) return nullptr;
        return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    }
    std::string list;
    // member() gives the none value for anything but an object, so other forms fail here too.
    if (!SceneProperty::toString(SceneProperty::member(image, "plist"), list) ||
        !SceneProperty::toString(SceneProperty::member(image, "frame"), name) || list.empty() || name.empty()) {
        return nullptr;
    }
    // The list must be loaded first, because the lookup below sees just what the cache holds.
    frames->addSpriteFramesWithFile(list);
    SpriteFrame* frame = frames->getSpriteFrameByName(name);
    if (!frame)
        log("error:SceneImage::toSpriteFrame, frame not in list, plist=%s, frame=%s", list.c_str(), name.c_str());
    return frame;
}

Sprite* SceneImage::toSprite(const Value& image) {
    SpriteFrame* frame = toSpriteFrame(image);
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace engine
