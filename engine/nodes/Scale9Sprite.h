// A nine-patch sprite: a picture cut by its cap insets into corners (kept at their
// size), edges (stretched along one axis) and a centre (stretched both ways), laid
// over the preferred size. When the size is smaller than the two insets of an axis
// together, both shrink in proportion and the middle vanishes. Zero cap insets cut
// the picture in equal thirds. A picture not on disk draws one placeholder box.
// Anchor (0.5, 0.5); content size = the preferred size (the picture's at first).
#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    // Without a picture (set one with setSpriteFrame). Autoreleased.
    static Scale9Sprite* create();
    // The whole image of a file (cap insets in points, see setCapInsets); null
    // (logged) for an empty path.
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    // A region (points) of an image file.
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    // A frame; null (logged) for a null frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // A frame of the sprite-frame cache; a missing name is logged and gives a
    // placeholder of the manifest size for the name.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    // Shows a frame, keeping the preferred size when one was set.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // The picture's own size in points.
    Size getOriginalSize() const;

    // The centre part in points from the picture's top-left corner (y down).
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const;
    // The same as distances of the cuts from the four edges, in points.
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return insetLeft_; }
    float getInsetTop() const { return insetTop_; }
    float getInsetRight() const { return insetRight_; }
    float getInsetBottom() const { return insetBottom_; }

    // The size to lay the patches over; the content size follows it.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    Scale9Sprite() = default;
    ~Scale9Sprite() override;

private:
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);
    void defaultInsets();

    SpriteFrame* frame_ = nullptr;  // held
    float insetLeft_ = 0.0f;
    float insetTop_ = 0.0f;
    float insetRight_ = 0.0f;
    float insetBottom_ = 0.0f;
    bool sizeSet_ = false;
};

}  // namespace engine
