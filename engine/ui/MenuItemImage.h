// A menu item of image files: the normal, selected and optional disabled pictures
// as sprites (placeholders when the art is not on disk).
#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    // An item without pictures yet (size 0): set them with setNormalImage and the
    // others. Autoreleased.
    static MenuItemImage* create();
    // An empty selected or disabled file name means that picture is absent. Null
    // (logged) for an empty normal file name. Autoreleased.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback = nullptr);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
