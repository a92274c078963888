/*
 * Implements the scene tree: ownership of children, draw order, inherited colour and opacity,
 * transforms, enter and exit events, and recursive drawing. A parent holds one reference to each
 * child and keeps its list sorted, so drawing only has to walk it. Handlers may change the tree
 * while it is being walked, so the walks that call them use a retained copy of the list and most
 * check that a child still belongs to the node. Actions, timers and listeners live in the
 * Director's managers, keyed by the node, and are paused and resumed with its running state.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Renderer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// One counter for all nodes, starting at 1. A later insertion always gets a higher number, which
// settles the order among siblings with equal z.
uint64_t nextArrival() {
    static uint64_t arrival = 0;
    return ++arrival;
}

// The sort order of children_: lower z first, then earlier arrival. insertChild() relies on the
// list already being in this order.
bool drawnBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// The product is computed as int, so it cannot overflow, and the division rounds down: 128 under
// 128 gives 16384 / 255 = 64. A parent value of 255 leaves the channel unchanged.
uint8_t scaleChannel(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }

ActionManager* actions() { return Director::getInstance()->getActionManager(); }

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its parent pointer must not
        // be left pointing here. Children get no exit or cleanup call on this path.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The managers know this node by its address, so their entries must go before the memory does.
    scheduler()->unscheduleAllForTarget(this);
    actions()->forgetTarget(this);
    dispatcher()->removeEventListenersForTarget(this);
    // Last, so what it holds (a timeline's end action holds the manager) is gone first.
    if (userObject_) userObject_->release();
}

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

void Node::setUserObject(Ref* object) {
    if (object == userObject_) return;
    // The new object is retained first, since the old one may hold the only other reference to it.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

Scheduler* Node::scheduler() { return Director::getInstance()->getScheduler(); }

// ---- tree ---------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Null is passed on, so that the overload taking a tag reports it in one place.
    addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) {
        log("error:Node::addChild, null child or the node itself");
        return;
    }
    // A child is never moved implicitly; it has to be removed from its old parent first.
    if (child->parent_) {
        log("error:Node::addChild, child already has a parent, tag=%d", child->tag_);
        return;
    }
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    child->localZOrder_ = localZOrder;
    // Needs the new z order already set, as the insertion point depends on it.
    insertChild(child);
    // Full opacity and white are the neutral values, so without cascading the child shows its own
    // opacity and colour.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        child->onEnter();
        // The child's onEnter() may have detached it, so its state is checked again. While a
        // transition is still going on, the call is left to onEnterTransitionDidFinish().
        if (transitionFinished_ && child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child) {
    child->orderOfArrival_ = nextArrival();
    // Finds the place by binary search. With z orders 0, 0, 5, a new child of z 0 lands third,
    // after its equals and before the 5.
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawnBefore), child);
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // Taken out before its z changes, so the list stays sorted for the search in insertChild().
    // The parent's reference is kept throughout. Even with an unchanged z the child moves behind
    // its equals, because it gets a new arrival number.
    children_.erase(found);
    child->localZOrder_ = localZOrder;
    insertChild(child);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

// Looks at direct children only; among duplicates the first in draw order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // Null when the topmost node is not a Scene, as in a tree that has not been attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        // An exit handler of an earlier child may already have removed this one or moved it
        // elsewhere.
        if (child->parent_ == this) detachChild(child, cleanup);
    }
    releaseAll(snapshot);
}

void Node::detachChild(Node* child, bool cleanup) {
    child->retain();  // its own exit handlers may remove it once more
    if (child->running_) {
        // The exit events and cleanup run while the child is still in the list, so its handlers
        // can still reach the parent and the scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Searched only now, because the handlers above may have changed the list and made an earlier
    // iterator invalid.
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end() && child->parent_ == this) {
        children_.erase(found);
        child->parent_ = nullptr;
        // Without a parent nothing is inherited, so the displayed values return to the node's own.
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
        // Gives up the reference taken in addChild(); the release below ends the temporary one.
        child->release();
    }
    child->release();
}

// Each snapshot must be handed to releaseAll(), or its nodes are never freed. The references keep
// a node alive even if a handler removes it during the walk.
std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) child->retain();
    return snapshot;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->release();
}

// ---- geometry -------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) in a 100 x 40 node is the point
    // (50, 20).
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setCameraOrbit(float radius, float angleZ, float angleX) {
    // Only stored: the transforms below do not read the orbit values.
    orbitRadius_ = radius;
    orbitAngleZ_ = angleZ;
    orbitAngleX_ = angleX;
}

// ---- colour and opacity ------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    // Starts from the parent's displayed value, which already includes all cascading ancestors, so
    // there is no need to climb further.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = scaleChannel(realOpacity_, parentOpacity);
    // Without cascading the children do not depend on this node's value, so the update stops here.
    if (!cascadeOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(scaleChannel(realColor_.r, parentColor.r), scaleChannel(realColor_.g, parentColor.g),
                              scaleChannel(realColor_.b, parentColor.b));
    if (!cascadeColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // Children are recomputed in both directions: switching off gives them back their own opacity
    // at once.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// ---- transforms -----------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // Read from right to left: the pivot is moved to the origin, the node is scaled, then rotated,
    // then put in place. With position (10, 10), size 100 x 40 and a middle anchor, the pivot
    // normally lands on (10, 10) and the lower-left corner on (-40, -10). When the anchor is
    // ignored for position, the pivot lands on (60, 30) and the corner on (10, 10).
    const Vec2 pivot = getAnchorPointInPoints();
    const Vec2 placed = ignoreAnchorPointForPosition_ ? position_ + pivot : position_;
    // Clockwise degrees are a negative angle in y-up space.
    return AffineTransform::translation(placed.x, placed.y)
        .concat(AffineTransform::rotation(-rotation_ * kDegreesToRadians))
        .concat(AffineTransform::scaling(scaleX_, scaleY_))
        .concat(AffineTransform::translation(-pivot.x, -pivot.y));
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor goes on the left, so its transform acts after those below it. Nothing is
    // cached, and the cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_) transform = p->getNodeToParentTransform().concat(transform);
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor instead of the lower-left corner: node point (60, 30) with its
    // anchor at (50, 20) becomes (10, 10).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's content size only, not its
    // children.
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// ---- lifecycle --------------------------------------------------------------------------------

void Node::onEnter() {
    transitionFinished_ = false;
    running_ = true;  // before the children, so what they add to this node enters too
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        // A child that is already running was entered through addChild() by another handler and
        // must not enter twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    releaseAll(snapshot);
    // Timers, actions and listeners of this node start only after its children have entered.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk, so a child added by one of these handlers is notified by addChild();
    // the check below keeps others from being notified twice.
    transitionFinished_ = true;
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_ && !child->transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
    releaseAll(snapshot);
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
    releaseAll(snapshot);
}

void Node::onExit() {
    // Paused before the children exit. With running_ already false, a child added by an exit
    // handler is not entered, and an action started then is added paused.
    pause();
    running_ = false;
    transitionFinished_ = false;
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    releaseAll(snapshot);
}

void Node::cleanup() {
    // Stops actions and timers through the whole subtree; event listeners are not touched here.
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<Node*> snapshot = retainedChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this) child->cleanup();
    }
    releaseAll(snapshot);
}

void Node::pause() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    dispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
    dispatcher()->resumeEventListenersForTarget(this);
}

// ---- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused and waits for the resume() in
    // onEnter().
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

// ---- scheduling -----------------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdateWithPriority(int priority) {
    // Calls the virtual update(), so overrides are reached. The callback holds a plain pointer,
    // which the destructor's unscheduling keeps from outliving the node.
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(callback, this, key, interval, repeat, delay, !running_);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 means no further calls after the first, so the interval is irrelevant
    // and only the delay counts.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// ---- drawing ---------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    const std::vector<Node*> snapshot = retainedChildren();
    size_t i = 0;
    // The list is sorted by z, so the negative children come first and one index serves both
    // loops: with z orders -1, 0 and 3 the sequence is -1, this node, 0, 3.
    for (; i < snapshot.size() && snapshot[i]->localZOrder_ < 0; ++i) snapshot[i]->visit(renderer, toWorld);
    // Announced only after the children behind, since each of them has announced itself to the
    // renderer in the meantime.
    renderer.drawingNode(this);
    draw(renderer, toWorld);
    for (; i < snapshot.size(); ++i) snapshot[i]->visit(renderer, toWorld);
    releaseAll(snapshot);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Checks the flags of the node and its ancestors only; a node outside any scene can still return
// true.
bool Node::isVisibleUpwards() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

std::string Node::getDescription() const { return std::string(); }

}  // namespace engine
