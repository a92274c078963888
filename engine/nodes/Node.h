// The scene-graph node: a place in the tree (children ordered by z, then arrival),
// a transform, colour and opacity, a lifecycle, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // An empty node, autoreleased; null when init() fails.
    static Node* create();
    // Initialisation after construction; subclasses chain to it. Returns success.
    virtual bool init();

    // ---- tree ----------------------------------------------------------------
    // Adds a child (taking a reference) at z 0, or at the z given, with a tag or a
    // name. Among equal z the later arrival is drawn above and asked first for
    // touches. A child added to a running node enters at once (onEnter, and
    // onEnterTransitionDidFinish when this node's transition has finished). A null
    // child, this node itself or a child that already has a parent is logged and
    // refused.
    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Gives the child a new z and a new arrival, so it goes above its equals.
    virtual void reorderChild(Node* child, int localZOrder);
    // The z within the parent; setting it reorders the node in its parent.
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // Increases with every addChild or reorder anywhere: the tie-breaker of z.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // The first child with the tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order: z ascending, then arrival.
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Removes the node from its parent with clean-up, through the overridable
    // removeFromParentAndCleanup. Nothing when it has no parent.
    void removeFromParent();
    // Removes the node from its parent; `cleanup` stops its actions and timers
    // (and its children's). Override this one to change how a node leaves.
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Removes a child: it exits when running, is cleaned up when asked, and loses
    // this node's reference. Not a child: ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // ---- identity --------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // A pointer the owner keeps on the node; not owned, not retained.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // An int the owner keeps on the node (0 until set).
    void setUserInt(int value) { userInt_ = value; }
    int getUserInt() const { return userInt_; }

    // ---- geometry (points, in the parent's space) -------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Sets the position the way move actions do: without going through the
    // overridable setPosition, so an override sees only direct placements.
    void setPositionByAction(const Vec2& position) { position_ = position; }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // The node's pivot as a share of its content size: (0, 0) bottom left, (0.5,
    // 0.5) centre. Scale and rotation turn about it; the position places it,
    // unless the anchor is ignored for positioning.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // The anchor in points of the node's own space.
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's origin (bottom-left corner) instead
    // of its anchor; scale and rotation still turn about the anchor. Scenes and
    // layers have it set.
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // Scales of both axes; negative scales mirror.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX) { scaleX_ = scaleX; }
    virtual void setScaleY(float scaleY) { scaleY_ = scaleY; }
    // The x scale (the scale of both axes when they are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Angle in degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // The camera orbit set by OrbitCamera: radius and the z and x angles in
    // degrees. A z angle of 90 shows the node edge-on; a renderer may narrow the
    // node by |cos(z angle)|.
    void setCameraOrbit(float radius, float angleZ, float angleX);
    float getCameraOrbitRadius() const { return orbitRadius_; }
    float getCameraOrbitAngleZ() const { return orbitAngleZ_; }
    float getCameraOrbitAngleX() const { return orbitAngleX_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Whether the node and every ancestor are visible (widgets take touches only then).
    bool isVisibleUpwards() const;

    // ---- colour and opacity ------------------------------------------------------
    // The node's own opacity (0 transparent .. 255 opaque) and colour. What it shows
    // (the displayed values) is its own value times its parent's displayed value
    // when the parent cascades, its own value otherwise.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // Whether this node passes its displayed opacity / colour on to its children
    // (off by default).
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes the displayed value from the parent's and passes it on when cascading.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- transforms ------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // Up to the root of the tree (the scene, whose own position counts).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World (design) point to this node's space, origin at its bottom-left corner.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same with the origin at the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // A touch's location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space (axis-aligned around it).
    Rect getBoundingBox() const;

    // ---- lifecycle --------------------------------------------------------------------
    // The node enters a running tree: it runs from now on (timers, actions and
    // touch listeners resume), and so do its children. Overrides call the base.
    virtual void onEnter();
    // The scene transition that brought the node in has finished (at once when it
    // joins a tree whose transition has finished). Forwarded to the children.
    virtual void onEnterTransitionDidFinish();
    // A transition that takes the node away starts. Forwarded to the children.
    virtual void onExitTransitionDidStart();
    // The node leaves the running tree: timers, actions and listeners pause.
    virtual void onExit();
    // Stops the node's actions and timers and its children's (removal with
    // clean-up). Its touch listeners stay until the node is destroyed.
    virtual void cleanup();
    // Between onEnter and onExit.
    bool isRunning() const { return running_; }
    // Whether onEnterTransitionDidFinish has come since the last onEnter.
    bool isTransitionFinished() const { return transitionFinished_; }
    // Pauses or resumes this node's timers, actions and touch listeners.
    void pause();
    void resume();

    // ---- actions ---------------------------------------------------------------------
    // Starts the action on this node (paused until the node runs) and returns it;
    // null is ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions still running on this node.
    size_t getNumberOfRunningActions() const;

    // ---- scheduling --------------------------------------------------------------
    // Called every frame once scheduleUpdate() was called; seconds since the last frame.
    virtual void update(float dt);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    // Lower priorities run first.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // A member function of this node's class every `interval` seconds (every frame
    // for 0), `repeat` + 1 times, the first after `delay` (or after the interval
    // when there is no delay). Scheduling it again changes only its interval.
    template <class T>
    void schedule(void (T::*method)(float), float interval, unsigned int repeat, float delay) {
        static_assert(std::is_base_of<Node, T>::value, "schedule a member of this node's class");
        T* self = static_cast<T*>(this);
        scheduler()->schedule([self, method](float dt) { (self->*method)(dt); }, this, Scheduler::keyFor(method),
                              interval, repeat, delay, !running_);
    }
    template <class T>
    void schedule(void (T::*method)(float), float interval) {
        schedule(method, interval, Scheduler::kRepeatForever, 0.0f);
    }
    // Once, `delay` seconds from now.
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        scheduler()->unschedule(Scheduler::keyFor(method), this);
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return scheduler()->isScheduled(Scheduler::keyFor(method), this);
    }
    // The same with a function under a key of the caller's choice.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Stops the per-frame update and every timer of this node.
    void unscheduleAllCallbacks();

    // ---- drawing ----------------------------------------------------------------------
    // Draws the node and its children into the renderer, in drawing order: children
    // with z < 0, the node, the others. Invisible nodes draw nothing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node's own content; `nodeToWorld` maps its space to the world.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Kind-specific state for scene dumps (a label's text, a sprite's frame); empty here.
    virtual std::string getDescription() const;

protected:
    Node();
    ~Node() override;

    static Scheduler* scheduler();

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    int userInt_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float orbitRadius_ = 0.0f;
    float orbitAngleZ_ = 0.0f;
    float orbitAngleX_ = 0.0f;
    bool visible_ = true;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
};

}  // namespace engine
