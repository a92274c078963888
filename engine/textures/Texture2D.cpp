/*
 * Holds the pixels and pixel size of one picture and converts that size to points. Both factories
 * return autoreleased objects, so a caller that keeps one must retain it.
 */
#include "engine/textures/Texture2D.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/base/Director.h"

namespace engine {

// The factor is read once: a later change of the content scale factor leaves the point size of
// existing textures alone.
Texture2D::Texture2D() : pixelsPerPoint_(Director::getInstance()->getContentScaleFactor()) {}

Texture2D* Texture2D::createWithImage(const Image& image) {
    if (image.isEmpty()) {
        log("error:Texture2D::createWithImage, empty image");
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->updateWithImage(image);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createPlaceholder(int pixelsWide, int pixelsHigh) {
    auto* texture = new Texture2D();
    texture->pixelsWide_ = std::max(1, pixelsWide);
    texture->pixelsHigh_ = std::max(1, pixelsHigh);
    texture->autorelease();
    return texture;
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

// A texture 200 pixels wide made at factor 2 is 100 points wide.
Size Texture2D::getContentSize() const { return getContentSizeInPixels() / pixelsPerPoint_; }

void Texture2D::updateWithImage(const Image& image) {
    image_ = image;
    // Returns before the size is touched, which is how an emptied texture keeps its old size.
    if (image_.isEmpty()) return;
    pixelsWide_ = image_.getWidth();
    pixelsHigh_ = image_.getHeight();
}

}  // namespace engine
