// The stand-in for the window: a frame size in pixels, the design resolution in
// points and the policy that fits one into the other, and the conversion of
// platform touches in frame pixels into design points.
#pragma once

#include "engine/base/Ref.h"
#include "engine/input/EventTouch.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// How the design area is fitted into the frame.
enum class ResolutionPolicy {
    // The whole design area is visible, scaled uniformly; the rest of the frame is
    // border where its aspect differs.
    ShowAll,
};

class GLView : public Ref {
public:
    // Autoreleased; the frame size in pixels, the design resolution equal to it.
    static GLView* createWithFrameSize(const Size& framePixels);

    void setFrameSize(const Size& framePixels);
    const Size& getFrameSize() const { return frameSize_; }
    // The size in points the game lays out for. A zero side is logged and ignored.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Frame pixels per design point.
    float getScaleX() const { return scale_; }
    float getScaleY() const { return scale_; }
    // Where the design area lies in the frame, in pixels from the bottom left.
    Rect getViewPortRect() const;
    // The part of the design area that is on screen (all of it with show-all).
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // A frame pixel (origin top left, y down, as platforms report touches) in
    // design points (origin bottom left, y up).
    Vec2 convertFrameToDesign(const Vec2& framePixel) const;

    // A platform touch in frame pixels, handed to the event dispatcher in design points.
    void handleTouch(EventTouch::Phase phase, int id, float pixelX, float pixelY);

private:
    explicit GLView(const Size& framePixels);
    void fit();

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scale_ = 1.0f;
};

}  // namespace engine
