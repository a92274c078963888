// A full-window node that can take touches: with touch enabled it registers a
// one-by-one touch listener at scene-graph priority (nodes drawn above it are
// asked first) that calls the four overridable handlers below.
#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;

class Layer : public Node {
public:
    // How touches reach the handlers: one touch at a time (the only mode).
    enum class TouchMode { OneByOne };

    // An empty layer of the window's size, autoreleased; null when init() fails.
    static Layer* create();
    bool init() override;

    // Registers or removes the layer's touch listener. A listener removed from the
    // dispatcher by other code counts as off, and enabling makes a new one.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    // Whether a touch the layer claims is kept from the listeners after it (on by
    // default). Applies to the listener at once.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // The listener while touch is enabled, else null.
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }

    // Return true to claim the touch (then moved, ended or cancelled follow). The
    // layer claims nothing unless overridden.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Layer() = default;
    ~Layer() override;

private:
    EventListenerTouchOneByOne* touchListener_ = nullptr;  // held
    TouchMode touchMode_ = TouchMode::OneByOne;
    bool swallowsTouches_ = true;
};

}  // namespace engine
