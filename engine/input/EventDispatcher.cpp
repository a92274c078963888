/*
 * Hands touches, keys and custom events to registered listeners in priority order. A dispatch
 * takes an ordered snapshot from ordered(), calls the listeners that are still usable, and stops
 * when the event is stopped or, for touches, swallowed. Touches also have state: dispatchTouch
 * keeps a Touch per id from Began to its end, and a listener gets the later phases only if it
 * claimed the touch at Began. Since snapshots hold plain pointers, listeners removed during a
 * dispatch are parked in removedWhileDispatching_ and released when the outermost dispatch ends.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace {

// Drawing order of every node under the root: children with z < 0, the node, the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    // Relies on the children being sorted by z: the first loop stops at the first child with z of
    // 0 or more. For a node A with children B (z -1) and C (z 0) the numbers are B 0, A 1, C 2,
    // and ordered() turns that round so C comes first.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    // Taken before order[node] inserts the node, so numbering starts at 0.
    const size_t index = order.size();
    order[node] = index;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // The map owns one reference to a touch, the listener lists one to a listener, and these are
    // given back here.
    for (auto& entry : touches_) entry.second->release();
    touches_.clear();
    for (EventListener* listener : listeners_) listener->release();
    listeners_.clear();
    for (EventListener* listener : removedWhileDispatching_) listener->release();
    removedWhileDispatching_.clear();
}

// Takes the dispatcher's one reference to the listener and stamps its place among equals. A
// listener can be registered once at a time, since node, priority and claims are stored in the
// listener itself. On false nothing has changed, and callers must leave the listener's fields
// alone.
bool EventDispatcher::registerListener(EventListener* listener, const char* who) {
    if (!listener) {
        log("error:EventDispatcher::%s, null listener", who);
        return false;
    }
    if (listener->registered_) {
        log("error:EventDispatcher::%s, listener already registered", who);
        return false;
    }
    listener->retain();
    listener->registered_ = true;
    listener->sequence_ = ++sequence_;
    listeners_.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("error:EventDispatcher::addEventListenerWithSceneGraphPriority, null node");
        return;
    }
    if (!registerListener(listener, "addEventListenerWithSceneGraphPriority")) return;
    // The node is not retained, so its listeners must be removed before it is destroyed.
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A listener on a node that is not running starts paused and gets nothing until
    // resumeEventListenersForTarget reaches that node.
    listener->paused_ = !node->isRunning();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    // The sign of a fixed priority decides whether the listener runs before or after the
    // scene-graph ones, so 0 would have no side.
    if (fixedPriority == 0) {
        log("error:EventDispatcher::addEventListenerWithFixedPriority, priority 0 belongs to the scene graph");
        return;
    }
    if (!registerListener(listener, "addEventListenerWithFixedPriority")) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 puts the listener after the scene-graph listeners and before fixed priorities of
    // 2 and up.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Common end of the removal calls. Clearing registered_ makes usable() turn the listener down, so
// a dispatch that already has it in its snapshot skips it.
void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // Claims are plain pointers, and forgetTouch only visits registered listeners, so they
        // would outlive their touches if kept.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end()) listeners_.erase(found);
    if (dispatching_) {
        removedWhileDispatching_.push_back(listener);  // a dispatch may still hold it
    } else {
        listener->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    unregister(listener);
}

template <class Visit>
void EventDispatcher::forTargets(Node* node, bool recursive, Visit visit) {
    if (!node) return;
    visit(node);
    if (!recursive) return;
    for (Node* child : node->getChildren()) forTargets(child, true, visit);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    forTargets(node, recursive, [this](Node* target) {
        // A copy, because unregister erases from listeners_. The other bulk removals copy the list
        // for the same reason.
        const std::vector<EventListener*> mine = getListenersForTarget(target);
        for (EventListener* listener : mine) unregister(listener);
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(listener)->getEventName() == eventName) {
            unregister(listener);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    const std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == type) unregister(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    const std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) unregister(listener);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Scene-graph listeners are ordered by their node, so they are left as they are. A new
    // priority counts from the next ordered() call; a dispatch under way keeps its order.
    if (!listener || !listener->registered_ || listener->node_) return;
    if (fixedPriority == 0) {
        log("error:EventDispatcher::setPriority, priority 0 belongs to the scene graph");
        return;
    }
    listener->fixedPriority_ = fixedPriority;
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    forTargets(node, recursive, [this](Node* target) {
        // Marks only listeners registered now; one added later takes its state from
        // node->isRunning().
        for (EventListener* listener : listeners_) {
            if (listener->node_ == target) listener->paused_ = true;
        }
    });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    forTargets(node, recursive, [this](Node* target) {
        for (EventListener* listener : listeners_) {
            if (listener->node_ == target) listener->paused_ = false;
        }
    });
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> mine;
    for (EventListener* listener : listeners_) {
        if (listener->node_ == node) mine.push_back(listener);
    }
    return mine;
}

size_t EventDispatcher::getListenerCount() const { return listeners_.size(); }

// Builds the calling order: negative priorities ascending, then scene-graph listeners from the
// topmost drawn node down, then positive priorities ascending. Fixed listeners at -5, 2 and 1 with
// nodes drawn A then B give -5, B, A, 1, 2. A null customName means no filter by name.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type, const std::string* customName,
                                                     bool withNodesOffScene) const {
    std::vector<EventListener*> below, graph, above;
    for (EventListener* listener : listeners_) {
        if (listener->getType() != type) continue;
        if (customName && static_cast<EventListenerCustom*>(listener)->getEventName() != *customName) continue;
        if (listener->node_) {
            graph.push_back(listener);
        } else {
            (listener->fixedPriority_ < 0 ? below : above).push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->sequence_ < b->sequence_;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);
    std::vector<EventListener*> result = below;
    if (!graph.empty()) {
        // The whole running scene is walked for this, so it is done only when a scene-graph
        // listener is among the matches. With no running scene the map stays empty and those
        // listeners count as off scene.
        std::unordered_map<const Node*, size_t> drawOrder;
        if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, drawOrder);
        // Nodes outside the running scene get no new touches or keys, but the end of
        // a touch they claimed (a scene leaving during a transition); they go last.
        auto offScene = [&drawOrder](const EventListener* l) { return !drawOrder.count(l->node_); };
        if (!withNodesOffScene) graph.erase(std::remove_if(graph.begin(), graph.end(), offScene), graph.end());
        // On-scene nodes come before the others, and later drawn ones before earlier drawn.
        // Listeners on the same node, or both off scene, go by order of registration.
        std::sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            if (offScene(a) != offScene(b)) return offScene(b);
            if (!offScene(a) && drawOrder.at(a->node_) != drawOrder.at(b->node_)) {
                return drawOrder.at(a->node_) > drawOrder.at(b->node_);
            }
            return a->sequence_ < b->sequence_;
        });
        result.insert(result.end(), graph.begin(), graph.end());
    }
    result.insert(result.end(), above.begin(), above.end());
    return result;
}

// Asked again right before a listener is called, since an earlier handler in the same dispatch may
// have removed, disabled or paused it.
bool EventDispatcher::usable(const EventListener* listener) const {
    return listener->registered_ && listener->enabled_ && !listener->paused_;
}

void EventDispatcher::dispatchTouch(EventTouch::Phase phase, int id, const Vec2& location) {
    if (touchesBlocked_) return;
    Touch* touch = nullptr;
    auto found = touches_.find(id);
    if (phase == EventTouch::Phase::Began) {
        if (found != touches_.end()) {
            log("error:EventDispatcher::dispatchTouch, touch down again before it ended, id=%d", id);
            // The old touch is cancelled first so that its claimants see an end, and its map slot
            // is free for the new one.
            Touch* stale = found->second;
            deliverTouch(stale, EventTouch::Phase::Cancelled);
            forgetTouch(stale);
        }
        touch = Touch::create(id, location);
        // This reference belongs to touches_ and is given up in forgetTouch.
        touch->retain();
        touches_[id] = touch;
    } else {
        // An id without a Began on record is ignored, such as a finger still down after
        // setTouchesBlocked cancelled its touch.
        if (found == touches_.end()) return;
        touch = found->second;
        touch->moveTo(location);
    }
    deliverTouch(touch, phase);
    // Comes after the delivery, because forgetTouch wipes the claims that deliverTouch uses to
    // find its listeners.
    if (phase == EventTouch::Phase::Ended || phase == EventTouch::Phase::Cancelled) forgetTouch(touch);
}

void EventDispatcher::deliverTouch(Touch* touch, EventTouch::Phase phase) {
    EventTouch event(phase);
    // After Began, listeners on off-scene nodes are included so that a claimed touch can still be
    // finished there.
    const std::vector<EventListener*> candidates =
        ordered(EventListener::Type::TouchOneByOne, nullptr, phase != EventTouch::Phase::Began);
    ++dispatching_;
    touch->retain();
    for (EventListener* listener : candidates) {
        if (!usable(listener)) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(listener);
        if (phase != EventTouch::Phase::Began && !one->hasClaimed(touch)) continue;
        const std::function<void(Touch*, Event*)>* handler = nullptr;
        switch (phase) {
            case EventTouch::Phase::Began: break;
            case EventTouch::Phase::Moved: handler = &one->onTouchMoved; break;
            case EventTouch::Phase::Ended: handler = &one->onTouchEnded; break;
            case EventTouch::Phase::Cancelled: handler = &one->onTouchCancelled; break;
        }
        // Without onTouchBegan a listener cannot claim, so it gets no later phase either.
        if (phase == EventTouch::Phase::Began && !one->onTouchBegan) continue;
        // Kept in a local because unregister nulls node_ if the handler removes the listener, and
        // the release below still needs the pointer.
        Node* node = one->node_;
        one->retain();
        if (node) node->retain();  // a handler may remove its own node
        event.setCurrentTarget(node);
        bool keepsTouch = true;
        if (phase == EventTouch::Phase::Began) {
            keepsTouch = one->onTouchBegan(touch, &event);
            // If the handler removed its own listener, its claims were already cleared, and a new
            // one would stay behind where forgetTouch does not look.
            if (keepsTouch && one->registered_) one->claimed_.push_back(touch);
        } else {
            if (*handler) (*handler)(touch, &event);
            if (phase != EventTouch::Phase::Moved) {
                one->claimed_.erase(std::remove(one->claimed_.begin(), one->claimed_.end(), touch),
                                    one->claimed_.end());
            }
        }
        // At Began a swallowing listener ends the delivery only if it claimed the touch. With A,
        // B, C in order, where A and B claim and B swallows, C is not asked. In later phases
        // keepsTouch stays true, so a swallowing claimant ends those deliveries too.
        const bool swallowed = keepsTouch && one->swallow_;
        if (node) node->release();
        one->release();
        if (swallowed || event.isStopped()) break;
    }
    touch->release();
    endDispatch();
}

// Drops the leftover claims, such as those of listeners that were paused when the touch ended,
// before giving up the map's reference. The pointer is compared as well as the id, so another
// touch now stored under that id stays.
void EventDispatcher::forgetTouch(Touch* touch) {
    for (EventListener* listener : listeners_) {
        if (listener->getType() != EventListener::Type::TouchOneByOne) continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->claimed_;
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
    }
    auto found = touches_.find(touch->getId());
    if (found != touches_.end() && found->second == touch) touches_.erase(found);
    touch->release();
}

void EventDispatcher::dispatchKeyboard(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    deliver(event, nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName, userData);
    deliver(event, &eventName);
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    switch (event->getType()) {
        case Event::Type::Keyboard: deliver(*event, nullptr); break;
        case Event::Type::Custom: {
            // Custom listeners are filtered by name, so the event's own name goes along as the
            // filter.
            const std::string name = static_cast<EventCustom*>(event)->getEventName();
            deliver(*event, &name);
            break;
        }
        // A touch needs the Touch object and the claims that dispatchTouch looks after, which a
        // bare event does not bring.
        case Event::Type::Touch: log("error:EventDispatcher::dispatchEvent, touches go through dispatchTouch"); break;
    }
}

// Shared path of keys and custom events. There is no claiming or swallowing here: the usable
// listeners are called in order until one stops the event. Listeners on nodes outside the running
// scene are left out.
void EventDispatcher::deliver(Event& event, const std::string* customName) {
    const bool keyboard = event.getType() == Event::Type::Keyboard;
    const std::vector<EventListener*> candidates =
        ordered(keyboard ? EventListener::Type::Keyboard : EventListener::Type::Custom, customName, false);
    ++dispatching_;
    for (EventListener* listener : candidates) {
        if (!usable(listener)) continue;
        Node* node = listener->node_;
        listener->retain();
        if (node) node->retain();
        // Null for fixed-priority listeners, which replaces the node of the listener called
        // before.
        event.setCurrentTarget(node);
        if (keyboard) {
            auto* keys = static_cast<EventListenerKeyboard*>(listener);
            const auto& keyEvent = static_cast<const EventKeyboard&>(event);
            const auto& handler = keyEvent.isPressed() ? keys->onKeyPressed : keys->onKeyReleased;
            if (handler) handler(keyEvent.getKeyCode(), &event);
        } else {
            auto* custom = static_cast<EventListenerCustom*>(listener);
            if (custom->callback_) custom->callback_(static_cast<EventCustom*>(&event));
        }
        if (node) node->release();
        listener->release();
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::endDispatch() {
    // A custom event sent from a touch handler brings the count from 2 to 1 here. Nothing is
    // released then, as the touch dispatch still walks its own snapshot.
    if (--dispatching_ > 0) return;
    std::vector<EventListener*> removed;
    // Emptied before the releases, since destroying a listener also destroys what its callbacks
    // captured, and that may call back into the dispatcher.
    removed.swap(removedWhileDispatching_);
    for (EventListener* listener : removed) listener->release();
}

void EventDispatcher::setTouchesBlocked(bool blocked) {
    if (blocked == touchesBlocked_) return;
    if (blocked) {
        // A copy, because forgetTouch erases from touches_. Blocking ends the touches now down
        // with Cancelled, so their claimants are not left waiting; unblocking does not bring them
        // back, and a finger must go down anew.
        std::vector<Touch*> down;
        for (auto& entry : touches_) down.push_back(entry.second);
        for (Touch* touch : down) {
            deliverTouch(touch, EventTouch::Phase::Cancelled);
            forgetTouch(touch);
        }
    }
    touchesBlocked_ = blocked;
}

}  // namespace engine
