// The node loader of class "MenuItemImage": the menu item of image files; the same
// properties as "MenuItemSprite".
#pragma once

#include "engine/reader/MenuItemSpriteLoader.h"

namespace engine {

class MenuItemImageLoader : public MenuItemSpriteLoader {
public:
    // A new loader, autoreleased.
    static MenuItemImageLoader* loader();

    Node* createNode(Node* parent, SceneReader* reader) override;

protected:
    MenuItemImageLoader() = default;
};

}  // namespace engine
