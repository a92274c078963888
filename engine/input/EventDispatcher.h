// Delivers touches, keys and custom events to the registered listeners.
//
// Order of listeners for one event: fixed priorities below 0 (lowest first), then
// scene-graph listeners in reverse drawing order of their nodes in the running
// scene (the node drawn on top first: a later sibling before an earlier one, a
// higher z before a lower one, a child with z >= 0 before its parent), then fixed
// priorities above 0. Equal priorities, and several listeners of one node, go in
// the order they were registered. This is how a popup's own buttons and menus win
// over the popup layer that claims every touch: they are drawn above it, so they
// are asked first and swallow what they claim.
//
// A touch claimed in onTouchBegan goes on to that listener (moved, ended or
// cancelled) even when others claimed it too; a swallowing claimant keeps the
// touch from every listener after it. Listeners added during a dispatch first
// hear the next event; removed ones hear nothing more.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/input/EventTouch.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registers a listener for a node (takes a reference). It is paused while the
    // node is not running and removed when the node is destroyed. A listener that
    // is already registered, or a null argument, is logged and refused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers a listener at a fixed priority other than 0 (lower first); 0 is
    // the scene graph's and is refused with a log line.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Registers a callback for the custom events of a name, at fixed priority 1.
    // Returns the listener (held by the dispatcher) to remove it later.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    // Unregisters a listener and drops the dispatcher's reference; unknown ones
    // are ignored.
    void removeEventListener(EventListener* listener);
    // Every listener registered for the node (and its descendants when recursive).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    // Changes a fixed-priority listener's priority (not to 0).
    void setPriority(EventListener* listener, int fixedPriority);
    // Scene-graph listeners of the node stop or start hearing events.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    // Registered listeners of the node.
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    size_t getListenerCount() const;

    // One phase of touch `id` at a location in world (design) points. A second
    // touch-down of an id still down cancels the first; moves and ends of unknown
    // ids are ignored. Dropped while touches are blocked.
    void dispatchTouch(EventTouch::Phase phase, int id, const Vec2& location);
    // A key press (pressed true) or release.
    void dispatchKeyboard(KeyCode key, bool pressed);
    // A custom event to the listeners of its name.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // A keyboard or custom event made by the caller (touches go by dispatchTouch).
    void dispatchEvent(Event* event);

    // While blocked (a scene transition runs) no touch is delivered; blocking
    // cancels the touches that are down at that moment.
    void setTouchesBlocked(bool blocked);
    bool areTouchesBlocked() const { return touchesBlocked_; }
    // Touches down now.
    size_t getActiveTouchCount() const { return touches_.size(); }

private:
    bool registerListener(EventListener* listener, const char* who);
    void unregister(EventListener* listener);
    std::vector<EventListener*> ordered(EventListener::Type type, const std::string* customName,
                                        bool withNodesOffScene) const;
    bool usable(const EventListener* listener) const;
    void deliverTouch(Touch* touch, EventTouch::Phase phase);
    void forgetTouch(Touch* touch);
    void deliver(Event& event, const std::string* customName);
    void endDispatch();
    template <class Visit>
    void forTargets(Node* node, bool recursive, Visit visit);

    std::vector<EventListener*> listeners_;  // held, in registration order
    std::vector<EventListener*> removedWhileDispatching_;
    std::map<int, Touch*> touches_;  // held
    unsigned long long sequence_ = 0;
    int dispatching_ = 0;
    bool touchesBlocked_ = false;
};

}  // namespace engine
