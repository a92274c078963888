// A view of a larger container that a finger drags: the container (the content)
// moves inside the view rectangle, optionally clipped to it. The content offset is the
// container's position; it ranges from minContainerOffset() (the content's far end at
// the view's far edge) to (0, 0) (the content's origin at the view's origin), per
// allowed axis. A bounceable view lets a drag go past the ends and springs back when
// the finger lifts; otherwise offsets are clamped. A lifted drag glides on, slowing
// each frame, then settles within the range. Animated offsets move linearly over
// their time. The delegate hears every offset change. Steps run on the node's
// scheduler (frame time), so they are deterministic under stepped frames.
//
// Nodes added to the view go into the container. setContentSize sizes the container
// (and the view's own content size with it); the view rectangle is the view size.
#pragma once

#include <string>

#include "engine/nodes/Layer.h"

namespace engine {

class ScrollViewDelegate;

class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    // Seconds of an animated offset (setContentOffset with animation, springing back).
    static constexpr float kAnimationSeconds = 0.15f;
    // Share of the glide speed kept per 1/60 s after the finger lifts.
    static constexpr float kDecelerationPerFrame = 0.95f;
    // A glide slower than this (points per second) stops.
    static constexpr float kStopSpeed = 3.0f;

    // A view of the size (points) over a container (a new empty node when null).
    // Autoreleased.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    // A view of size 0 (set it with setViewSize).
    static ScrollView* create();
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // Replaces the container (the old one is removed with clean-up); offset (0, 0).
    // Null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    // Not owned; null for none.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Moves the container; animated over kAnimationSeconds. Offsets out of range
    // are clamped unless the view is bounceable (a direct set may leave it out of
    // range; lifting a finger brings it back). Stops a running glide or animation.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves the container over `seconds` (0 or less: at once).
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    // The far and near ends of the offset range (the near end is (0, 0)).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }
    // Recomputes the range after the content changed; an offset out of range is
    // brought back (at once) unless the view is bounceable.
    void updateInset();

    // Sizes the container and the view's content size.
    void setContentSize(const Size& size) override;
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

    // Whether a finger drags the view now / moved since it went down.
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // Whether a glide or an animated offset runs.
    bool isScrolling() const { return gliding_ || animating_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    std::string getDescription() const override;

protected:
    ScrollView() = default;

private:
    Vec2 clamped(const Vec2& offset) const;
    Vec2 alongDirection(const Vec2& delta) const;
    void place(const Vec2& offset);
    void stopMotion();
    void startGlide(const Vec2& velocity);
    void glide(float dt);
    void animate(float dt);
    void settle();

    Size viewSize_;
    Node* container_ = nullptr;  // child
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    const Touch* touch_ = nullptr;  // the finger followed
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 lastDelta_;

    bool gliding_ = false;
    Vec2 velocity_;  // points per second
    bool animating_ = false;
    Vec2 animationFrom_;
    Vec2 animationTo_;
    float animationSeconds_ = 0.0f;
    float animationElapsed_ = 0.0f;
};

}  // namespace engine
