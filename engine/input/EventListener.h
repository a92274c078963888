// The base of the listeners the event dispatcher calls. A listener is registered
// either at scene-graph priority (tied to a node: asked in reverse drawing order,
// paused while the node is not running) or at a fixed priority (lower first).
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return type_; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether it is registered with the dispatcher now.
    bool isRegistered() const { return registered_; }
    // Paused because its node does not run (scene-graph listeners only).
    bool isPaused() const { return paused_; }
    // Its node, for a scene-graph listener; else null.
    Node* getSceneGraphNode() const { return node_; }
    // Its fixed priority; 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long sequence_ = 0;  // registration order
};

}  // namespace engine
