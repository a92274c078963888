// A region of a texture that a sprite shows: the rectangle in the texture, whether
// it is stored turned a quarter clockwise (packed sheets), and the trimmed frame's
// offset from the centre of its untrimmed size. Sizes exist in points and in
// texture pixels; the texture's pixels per point convert between them.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The region (points) of an image file's texture (a placeholder when the file
    // is missing); autoreleased, null for an empty path.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    // The region (points) of a texture, untrimmed and not turned; null texture: null.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A sheet frame in texture pixels: region, turned, offset of the trimmed region
    // from the untrimmed centre (y up) and the untrimmed size. Null texture: null.
    static SpriteFrame* createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                                  const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    // The texture (not a new reference). Never null.
    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    // The region in points / in texture pixels; setting one sets the other.
    Rect getRect() const;
    const Rect& getRectInPixels() const { return rectInPixels_; }
    void setRect(const Rect& rect);
    void setRectInPixels(const Rect& rectInPixels);
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    Vec2 getOffset() const;
    const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
    void setOffsetInPixels(const Vec2& offset) { offsetInPixels_ = offset; }
    // The untrimmed size, the size a sprite of the frame takes.
    Size getOriginalSize() const;
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
    void setOriginalSizeInPixels(const Size& size) { originalSizeInPixels_ = size; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                const Size& originalSizeInPixels);
    ~SpriteFrame() override;
    float pixelsPerPoint() const;

    Texture2D* texture_;  // held
    Rect rectInPixels_;
    bool rotated_;
    Vec2 offsetInPixels_;
    Size originalSizeInPixels_;
};

}  // namespace engine
