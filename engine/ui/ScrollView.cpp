/*
 * Scrolls a container node inside a fixed window by moving its position, which is the content
 * offset. Dragging, gliding and timed animation all move it through place, which also tells the
 * delegate. A released drag either glides on or, through settle, animates back into range. Glide
 * and animation are scheduled callbacks that exclude each other, since each start first calls
 * stopMotion. When bouncing is off, offsets from drags, glides and setContentOffset are clamped to
 * the range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Renderer.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {
namespace {

const char* const kGlideKey = "ScrollView.glide";
const char* const kAnimateKey = "ScrollView.animate";
constexpr float kFramesPerSecond = 60.0f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView* ScrollView::create() { return create(Size::ZERO, nullptr); }

bool ScrollView::init() { return initWithViewSize(Size::ZERO, nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // A container is always present after this, an empty node if none was given.
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the Node version on purpose: this class's own setContentSize would resize the
    // container as well.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so a view that has a container never loses it through this call.
    if (!container || container == container_) return;
    stopMotion();
    if (container_) Node::removeChild(container_, true);
    container_ = container;
    // With the anchor at the bottom left and applied to the position, the container's position
    // equals the scroll offset, which the range calculation relies on.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container_->setPosition(Vec2::ZERO);
    Layer::addChild(container_, 0, container_->getTag());
}

// Children go into the container so that they scroll. The container itself, and anything added
// before one exists, is attached to the view directly.
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (container_ && child != container_) {
        container_->addChild(child, localZOrder, tag);
    } else {
        Layer::addChild(child, localZOrder, tag);
    }
}

// Sets the scrollable size, not the window: touches and clipping keep using viewSize_.
void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
    Node::setContentSize(size);
    updateInset();
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2::ZERO; }

// The lowest offset is the one that brings the content's far edge to the window's far edge. A
// window 100 wide over content 300 wide gives -200, or -500 at scale 2. Content 60 wide would give
// 40, which is cut to 0 so that small content does not scroll.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2::ZERO;
    const Size& size = container_->getContentSize();
    return Vec2(std::min(viewSize_.width - size.width * container_->getScaleX(), 0.0f),
                std::min(viewSize_.height - size.height * container_->getScaleY(), 0.0f));
}

Vec2 ScrollView::clamped(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::HORIZONTAL: return Vec2(delta.x, 0.0f);
        case Direction::VERTICAL: return Vec2(0.0f, delta.y);
        case Direction::BOTH: return delta;
        // Any other direction yields no movement, so a drag along a blocked axis is not counted as
        // a move.
        default: return Vec2::ZERO;
    }
}

void ScrollView::place(const Vec2& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Pulls the content back after a size change has shrunk the range. The delegate is told only if
// the offset really changes.
void ScrollView::updateInset() {
    if (!container_ || bounceable_) return;
    const Vec2 offset = getContentOffset();
    const Vec2 inRange = clamped(offset);
    if (inRange != offset) place(inRange);
}

void ScrollView::stopMotion() {
    if (gliding_) unschedule(kGlideKey);
    if (animating_) unschedule(kAnimateKey);
    gliding_ = false;
    animating_ = false;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    const Vec2 target = bounceable_ ? offset : clamped(offset);
    if (animated) {
        setContentOffsetInDuration(target, kAnimationSeconds);
    } else {
        // A running glide or animation would otherwise overwrite the new offset on its next step.
        stopMotion();
        place(target);
    }
}

// Uses the target as given, without clamping. A duration of zero or less jumps there at once,
// which also keeps animate from dividing by zero.
void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopMotion();
    if (seconds <= 0.0f) {
        place(offset);
        return;
    }
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = offset;
    animationSeconds_ = seconds;
    animationElapsed_ = 0.0f;
    schedule([this](float dt) { animate(dt); }, 0.0f, kAnimateKey);
}

void ScrollView::animate(float dt) {
    animationElapsed_ += dt;
    // The share of time elapsed, capped at 1 so a long last frame cannot overshoot: 0.1 s into a
    // 0.4 s animation gives 0.25.
    const float t = std::min(1.0f, animationElapsed_ / animationSeconds_);
    if (t >= 1.0f) {
        // The animation is ended before the last place call, so a delegate that starts a new one
        // from there does not have it cancelled.
        animating_ = false;
        unschedule(kAnimateKey);
    }
    place(animationFrom_.lerp(animationTo_, t));
}

void ScrollView::startGlide(const Vec2& velocity) {
    stopMotion();
    gliding_ = true;
    velocity_ = velocity;
    schedule([this](float dt) { glide(dt); }, 0.0f, kGlideKey);
}

void ScrollView::glide(float dt) {
    Vec2 offset = getContentOffset() + velocity_ * dt;
    // Raising the factor to the number of 60ths of a second passed keeps the slowdown the same at
    // any frame rate: a 1/30 s step applies it twice.
    velocity_ *= std::pow(kDecelerationPerFrame, dt * kFramesPerSecond);
    const Vec2 inRange = clamped(offset);
    bool stop = false;
    if (inRange != offset && bounceable_) {
        stop = true;  // past an end: spring back from here
    } else if (inRange != offset) {
        // Only the axis that hit its end stops, so a diagonal glide carries on along the other.
        if (inRange.x != offset.x) velocity_.x = 0.0f;  // stopped by the end of the range
        if (inRange.y != offset.y) velocity_.y = 0.0f;
        offset = inRange;
    }
    if (velocity_.length() < kStopSpeed) stop = true;
    place(offset);
    if (stop) {
        // The glide is closed first, so settle can start the spring-back animation in its place.
        gliding_ = false;
        unschedule(kGlideKey);
        settle();
    }
}

void ScrollView::settle() {
    const Vec2 offset = getContentOffset();
    const Vec2 target = clamped(offset);
    if (target != offset) setContentOffsetInDuration(target, kAnimationSeconds);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // One touch at a time: while touch_ is set, further fingers are refused.
    if (touch_ || !container_ || !isVisibleUpwards()) return false;
    const Vec2 p = convertTouchToNodeSpace(touch);
    if (p.x < 0.0f || p.y < 0.0f || p.x > viewSize_.width || p.y > viewSize_.height) return false;
    // Putting a finger down catches a moving view. If the finger lifts without dragging,
    // onTouchEnded calls settle, so an interrupted spring-back is taken up again.
    stopMotion();
    touch_ = touch;
    dragging_ = true;
    touchMoved_ = false;
    lastDelta_ = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch != touch_) return;
    // Both points are converted to the view's space before subtracting, so the movement is right
    // for a scaled or rotated view too.
    const Vec2 delta =
        alongDirection(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
    if (delta == Vec2::ZERO) return;
    touchMoved_ = true;
    const Vec2 before = getContentOffset();
    const Vec2 offset = before + delta;
    place(bounceable_ ? offset : clamped(offset));
    // Records the distance really travelled, not the finger's. A drag against the end of a clamped
    // range gives zero, and so no glide on release.
    lastDelta_ = getContentOffset() - before;
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch != touch_) return;
    touch_ = nullptr;
    dragging_ = false;
    const Vec2 offset = getContentOffset();
    // Glides only from within the range. The last move is taken as one frame's worth, so 5 units
    // become 300 per second. Otherwise settle brings an out-of-range offset back and does nothing
    // for one in range.
    if (touchMoved_ && lastDelta_ != Vec2::ZERO && clamped(offset) == offset) {
        startGlide(lastDelta_ * kFramesPerSecond);
    } else {
        settle();
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch != touch_) return;
    touch_ = nullptr;
    dragging_ = false;
    settle();
}

void ScrollView::onExit() {
    // Forgetting the touch matters because a leftover one would make onTouchBegan refuse every new
    // finger.
    touch_ = nullptr;
    dragging_ = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clippingToBounds_) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The window's corners are carried through the node's transform, so the clip shape turns and
    // scales with the view.
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    const Vec2 corners[4] = {toWorld.apply(Vec2(0.0f, 0.0f)), toWorld.apply(Vec2(viewSize_.width, 0.0f)),
                             toWorld.apply(Vec2(viewSize_.width, viewSize_.height)),
                             toWorld.apply(Vec2(0.0f, viewSize_.height))};
    // The order matters: the window shape is drawn into the stencil, applied, and popped only
    // after the children are drawn, so that later nodes are not clipped by it.
    renderer.pushStencil();
    renderer.fillQuad(corners, Color4B::WHITE);
    renderer.applyStencil(1.0f, false);
    Layer::visit(renderer, parentToWorld);
    renderer.popStencil();
}

std::string ScrollView::getDescription() const {
    char text[96];
    const Vec2 offset = getContentOffset();
    std::snprintf(text, sizeof(text), "view=%gx%g offset=(%g,%g)", viewSize_.width, viewSize_.height, offset.x,
                  offset.y);
    return text;
}

}  // namespace engine
