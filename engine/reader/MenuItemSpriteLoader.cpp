/*
 * Builds a menu item on an empty normal sprite, then fills it from the entry as the listed
 * properties are handled. Pictures come through SceneImage, the enabled switch through
 * SceneProperty, and the callback from the scene reader's selector lookup. A false result leaves
 * the item with what it had, for instance the empty sprite when normalImage cannot be made.
 */
#include "engine/reader/MenuItemSpriteLoader.h"

#include <new>

#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneImage.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"
#include "engine/ui/MenuItemSprite.h"

namespace engine {

MenuItemSpriteLoader* MenuItemSpriteLoader::loader() { return autoreleased(new (std::nothrow) MenuItemSpriteLoader()); }

// The item wants a picture when made; an empty sprite stands in until the file gives one.
Node* MenuItemSpriteLoader::createNode(Node*, SceneReader*) {
    return MenuItemSprite::create(Sprite::create(), nullptr, nullptr);
}

void MenuItemSpriteLoader::getPropertyNames(std::vector<std::string>& names) const {
    // The pictures first: the normal one gives the item its size.
    names.insert(names.end(), {"normalImage", "selectedImage", "disabledImage"});
    NodeLoader::getPropertyNames(names);
    names.insert(names.end(), {"enabled", "menuSelector"});
}

bool MenuItemSpriteLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                            SceneReader* reader) {
    auto* item = dynamic_cast<MenuItemSprite*>(node);
    if (!item) return NodeLoader::onHandleProperty(node, name, value, reader);
    if (name == "normalImage" || name == "selectedImage" || name == "disabledImage") {
        Sprite* picture = SceneImage::toSprite(value);
        if (!picture) return false;
        if (name == "normalImage") {
            item->setNormalImage(picture);
        } else if (name == "selectedImage") {
            item->setSelectedImage(picture);
        } else {
            item->setDisabledImage(picture);
        }
        return true;
    }
    if (name == "enabled") {
        bool enabled = true;
        if (!SceneProperty::toBool(value, enabled)) return false;
        item->setEnabled(enabled);
        return true;
    }
    if (name == "menuSelector") {
        MenuItemHandler handler;
        if (!reader->resolveMenuItemSelector(value, handler)) return false;
        // A selector that resolves to an empty handler still counts as handled, but the item's
        // callback is left as it is.
        if (handler) item->setCallback(handler);
        return true;
    }
    return NodeLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
