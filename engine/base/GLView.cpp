/*
 * Fits the design area into the pixel frame with one uniform scale and turns platform touches into
 * design points for the event dispatcher. Changing either size runs fit() again; the viewport and
 * the touch conversion are computed from its scale_ on each call.
 */
#include "engine/base/GLView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

GLView* GLView::createWithFrameSize(const Size& framePixels) {
    auto* view = new GLView(framePixels);
    view->autorelease();
    return view;
}

GLView::GLView(const Size& framePixels) : frameSize_(framePixels), designSize_(framePixels) { fit(); }

void GLView::setFrameSize(const Size& framePixels) {
    frameSize_ = framePixels;
    fit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        log("error:GLView::setDesignResolutionSize, empty design size, width=%g, height=%g", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    fit();
}

void GLView::fit() {
    // The design size starts as a copy of the frame size, so an empty frame would otherwise cause
    // a division by 0.
    if (designSize_.width <= 0.0f || designSize_.height <= 0.0f) {
        scale_ = 1.0f;
        return;
    }
    // A 1000 x 640 frame over 480 x 320 takes the smaller ratio, 2, leaving borders of 20 pixels
    // left and right.
    scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect GLView::getViewPortRect() const {
    const float width = designSize_.width * scale_;
    const float height = designSize_.height * scale_;
    return Rect((frameSize_.width - width) * 0.5f, (frameSize_.height - height) * 0.5f, width, height);
}

Vec2 GLView::convertFrameToDesign(const Vec2& framePixel) const {
    const Rect viewPort = getViewPortRect();
    // In that frame, pixel (20, 640) becomes point (0, 0).
    const float fromBottom = frameSize_.height - framePixel.y;
    return Vec2((framePixel.x - viewPort.getMinX()) / scale_, (fromBottom - viewPort.getMinY()) / scale_);
}

void GLView::handleTouch(EventTouch::Phase phase, int id, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, convertFrameToDesign(Vec2(pixelX, pixelY)));
}

}  // namespace engine
