// The base of touch controls (buttons): enabled, selected and highlighted states and
// control events sent to handlers registered per event. A control is a layer with a
// swallowing touch listener at scene-graph priority (so a button in a popup wins over
// the popup layer that claims every touch); anchor (0.5, 0.5), size of its own.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {

class Control : public Layer {
public:
    // Control events; a set of them is or-ed together.
    enum class EventType : unsigned int {
        TOUCH_DOWN = 1u << 0,        // a finger went down on the control
        DRAG_INSIDE = 1u << 1,       // it moved on the control
        DRAG_OUTSIDE = 1u << 2,      // it moved outside the control
        DRAG_ENTER = 1u << 3,        // it moved onto the control
        DRAG_EXIT = 1u << 4,         // it moved off the control
        TOUCH_UP_INSIDE = 1u << 5,   // it lifted on the control (a press)
        TOUCH_UP_OUTSIDE = 1u << 6,  // it lifted outside the control
        TOUCH_CANCEL = 1u << 7,      // the system cancelled the touch
        VALUE_CHANGED = 1u << 8,     // the control's value changed
    };
    // The state a control shows.
    enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    using Handler = std::function<void(Ref* sender, EventType event)>;

    bool init() override;

    // Registers a member of a target for the events given. Registering the same
    // target and member again adds the events. The target is not retained: remove it
    // before it dies (removeAllTargetsFor). While its handler runs, the target (like
    // the control) stays alive, even when the handler removes it from its parent.
    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, EventType), EventType events) {
        addHandlerForControlEvents(
            target, keyFor(action),
            [target, action](Ref* sender, EventType event) { (target->*action)(sender, event); }, events);
    }
    template <class T>
    void removeTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, EventType), EventType events) {
        removeHandlerForControlEvents(target, keyFor(action), events);
    }
    // The same with a function under a key of the caller's.
    void addHandlerForControlEvents(Ref* target, const std::string& key, Handler handler, EventType events);
    void removeHandlerForControlEvents(Ref* target, const std::string& key, EventType events);
    void removeAllTargetsFor(Ref* target);
    // Calls the handlers of each event given, events in increasing order, handlers in
    // the order registered. The control stays alive during the calls.
    void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // DISABLED, else HIGH_LIGHTED, else SELECTED, else NORMAL.
    State getState() const;

    // Whether the touch lies on the content rectangle.
    bool isTouchInside(const Touch* touch) const;
    // Whether the control and all its ancestors are visible.
    bool hasVisibleParents() const { return isVisibleUpwards(); }
    // Lays the control out for its state (called on every state change).
    virtual void needsLayout();

    template <class T>
    static std::string keyFor(void (T::*action)(Ref*, EventType)) {
        std::string key("\x01member:");
        key.append(reinterpret_cast<const char*>(&action), sizeof(action));
        return key;
    }

protected:
    Control() = default;

private:
    struct Binding {
        Ref* target;
        std::string key;
        unsigned int events;
        Handler handler;
    };

    bool stillBound(const Ref* target, const std::string& key, unsigned int event) const;

    std::vector<Binding> bindings_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned int>(a) | static_cast<unsigned int>(b));
}

constexpr bool operator&(Control::EventType a, Control::EventType b) {
    return (static_cast<unsigned int>(a) & static_cast<unsigned int>(b)) != 0;
}

}  // namespace engine
