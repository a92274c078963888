/*
 * Makes an empty Scale9Sprite and fills in its frame, cap insets and sizes as the properties are
 * handled. Nothing is read at creation, so createNode uses neither the parent nor the reader.
 */
#include "engine/reader/Scale9SpriteLoader.h"

#include <new>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/reader/SceneImage.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::loader() { return autoreleased(new (std::nothrow) Scale9SpriteLoader()); }

Node* Scale9SpriteLoader::createNode(Node*, SceneReader*) { return Scale9Sprite::create(); }

void Scale9SpriteLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The picture and its cuts before any size.
    names.insert(names.end(), {"spriteFrame", "capInsets"});
    NodeLoader::getPropertyNames(names);
    // Applied after contentSize, so a file that gives both has preferredSize set last.
    names.push_back("preferredSize");
}

bool Scale9SpriteLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                          SceneReader* reader) {
    auto* patches = dynamic_cast<Scale9Sprite*>(node);
    if (!patches) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (name == "spriteFrame") {
        SpriteFrame* frame = SceneImage::toSpriteFrame(value);
        // Without a frame the setter is not reached, so the current picture stays.
        if (!frame) return false;
        patches->setSpriteFrame(frame);
        return true;
    }
    if (name == "capInsets") {
        Rect insets;
        if (!SceneProperty::toRect(value, insets)) return false;
        patches->setCapInsets(insets);
        return true;
    }
    if (name == "preferredSize") {
        Size size;
        // Relative sizes are worked out against the parent's size, the same base that NodeLoader
        // uses for contentSize.
        if (!SceneProperty::toSize(value, reader->getParentSize(), size)) return false;
        patches->setPreferredSize(size);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
