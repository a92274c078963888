/*
 * Makes an empty Sprite for a scene entry, then gives it its frame and flips as the properties
 * arrive; other names go on to NodeLoader. A value that cannot be converted returns false and
 * leaves the sprite unchanged.
 */
#include "engine/reader/SpriteLoader.h"

#include <new>

#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneImage.h"
#include "engine/reader/SceneProperty.h"

namespace engine {

SpriteLoader* SpriteLoader::loader() { return autoreleased(new (std::nothrow) SpriteLoader()); }

Node* SpriteLoader::createNode(Node*, SceneReader*) { return Sprite::create(); }

void SpriteLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The frame first: it sets the content size a file may still change.
    names.push_back("spriteFrame");
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"flippedX", "flippedY"});
}

bool SpriteLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (name == "spriteFrame") {
        SpriteFrame* frame = SceneImage::toSpriteFrame(value);
        // Without a frame the sprite is not touched, and false reports the property as not
        // applied.
        if (!frame) return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    // Both flips share the conversion; the name then picks the axis, so setting one leaves the
    // other alone.
    if (name == "flippedX" || name == "flippedY") {
        bool flipped = false;
        if (!SceneProperty::toBool(value, flipped)) return false;
        if (name == "flippedX") {
            sprite->setFlippedX(flipped);
        } else {
            sprite->setFlippedY(flipped);
        }
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
