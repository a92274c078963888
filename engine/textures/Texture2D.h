// A picture that sprites, labels and nine-patches show: decoded pixels, or a
// placeholder of a known pixel size when the art is not on disk (it draws as a box).
// Its size in points is its pixel size divided by the content scale factor in force
// when it was made.
#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace engine {

class Texture2D : public Ref {
public:
    // A texture of a copy of the image's pixels, autoreleased; null (logged) for an
    // empty image.
    static Texture2D* createWithImage(const Image& image);
    // A placeholder without pixels of the size given, autoreleased; sides below 1
    // become 1.
    static Texture2D* createPlaceholder(int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const;
    // The size in points.
    Size getContentSize() const;
    // Pixels per point (the content scale factor when the texture was made).
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    // Whether it has no pixels and draws as a placeholder box.
    bool isPlaceholder() const { return image_.isEmpty(); }
    // The pixels, or null for a placeholder.
    const Image* getImage() const { return image_.isEmpty() ? nullptr : &image_; }
    // Replaces the pixels (and the size) with a copy of the image's; an empty image
    // makes it a placeholder of the old size.
    void updateWithImage(const Image& image);

    // The cache key or file the texture came from ("" when made in code).
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

private:
    Texture2D();

    Image image_;
    int pixelsWide_ = 1;
    int pixelsHigh_ = 1;
    float pixelsPerPoint_ = 1.0f;
    std::string path_;
};

}  // namespace engine
