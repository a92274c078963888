// A node that shows a texture region: from an image file, a sprite frame (by name
// from the sprite-frame cache) or a texture; or empty (nothing drawn) with a size of
// the caller's. Images not on disk show as placeholder boxes of the manifest size.
// It can be flipped, tinted and faded, and shows animation frames (Animate).
// Anchor (0.5, 0.5); content size = the frame's untrimmed size.
#pragma once

#include <string>

#include "engine/actions/FrameTarget.h"
#include "engine/nodes/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node, public FrameTarget {
public:
    // An empty sprite: no texture, size 0 (set one with setContentSize). Autoreleased.
    static Sprite* create();
    // The whole image of a file, or a region of it in points; null (logged) for an
    // empty path.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // The whole texture, or a region in points; null (logged) for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // A frame; null (logged) for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache. A name the cache lacks is logged and gives a
    // placeholder sprite of the manifest size for the name, so the screen goes on.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    // Initialisers of the creators above; false (logged) on a null or empty argument.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole image of a file / texture; the content size becomes its size.
    // An empty path is logged and ignored; a null texture empties the sprite.
    void setTexture(const std::string& filename);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Shows a region (points) of the texture; the content size becomes the region's
    // size, or the untrimmed size given.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // Shows a frame (texture, region, trim offset, untrimmed size). Null is ignored;
    // a name the sprite-frame cache lacks is logged and ignored.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown (one is made from the texture and region when the sprite was
    // not given a frame); null for an empty sprite. Not a new reference.
    SpriteFrame* getSpriteFrame() const;
    // Whether the sprite shows that frame's texture region now.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // Mirrors the picture within the content rectangle (children are not mirrored).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    // Whether the texture is a placeholder (art not on disk).
    bool isPlaceholder() const;
    // The frame's name in the sprite-frame cache, else the texture's path; "" when
    // there is neither.
    std::string getArtName() const;

    // FrameTarget: the frame shown, and showing a SpriteFrame given by Animate.
    Ref* getDisplayedFrame() const override;
    void setDisplayedFrame(Ref* frame) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    Sprite() = default;
    ~Sprite() override;

private:
    void replaceTexture(Texture2D* texture);
    void forgetFrame();

    Texture2D* texture_ = nullptr;  // held
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;                      // trimmed region from the untrimmed centre, points
    mutable SpriteFrame* frame_ = nullptr;  // held; the frame shown, made on demand
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
