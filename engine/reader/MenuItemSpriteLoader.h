// The node loader of class "MenuItemSprite": a menu item of three pictures (normal,
// selected, disabled) made from image entries, with its menu selector.
#pragma once

#include "engine/reader/NodeLoader.h"

namespace engine {

class MenuItemSpriteLoader : public NodeLoader {
public:
    // A new loader, autoreleased.
    static MenuItemSpriteLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;
    void getPropertyNames(std::vector<std::string>& names) const override;
    bool onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) override;

protected:
    MenuItemSpriteLoader() = default;
};

}  // namespace engine
