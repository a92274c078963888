/*
 * Turns image file names into sprites and passes them to the sprite-based item, which does the
 * showing and state switching.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/Log.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// An empty name becomes a null node, which the sprite item takes as a picture that is absent.
Node* pictureOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create() {
    auto* item = new MenuItemImage();
    // Calls the base init directly, since initWithNormalSprite refuses an item without a normal
    // picture; the size follows once setNormalImage is called.
    item->MenuItem::init();
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    // Checked before anything is allocated, so this failure has nothing to release.
    if (normalImage.empty()) {
        log("error:MenuItemImage::create, empty normal image");
        return nullptr;
    }
    auto* item = new MenuItemImage();
    if (!item->initWithNormalSprite(pictureOf(normalImage), pictureOf(selectedImage), pictureOf(disabledImage),
                                    callback)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

}  // namespace engine
