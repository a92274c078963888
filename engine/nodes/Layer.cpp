/*
 * Sets up a window-sized node and manages the one touch listener that forwards touches to its
 * virtual handlers. Enabling touch creates, retains and registers a fresh listener bound to the
 * layer; disabling it or destroying the layer removes and releases that listener. The swallow
 * setting is kept in the layer as well, so it survives turning touch off and on.
 */
#include "engine/nodes/Layer.h"

#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    // Position then places the lower-left corner, while scaling and rotation still pivot on the
    // middle set by the next line.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::~Layer() {
    // The callbacks hold a plain pointer to this layer, so the listener must leave the dispatcher
    // before the layer is gone.
    if (touchListener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool Layer::isTouchEnabled() const { return touchListener_ && touchListener_->isRegistered(); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Also reached when enabling, if other code took the listener out of the dispatcher: the old
    // object is still held here and must be released before it is replaced.
    if (touchListener_) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
    if (!enabled) return;
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    // The handlers are virtual and looked up at call time, so overrides in derived layers receive
    // the touches.
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    if (touchListener_) touchListener_->setSwallowTouches(swallows);
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

}  // namespace engine
