/*
 * Keeps a control's state flags and a list of bindings, each joining a target and key to a handler
 * and a bit mask of events. Sending events walks the mask bit by bit and calls the matching
 * bindings, which may change the list while it is being served. State setters end in needsLayout,
 * the hook by which subclasses refresh their look.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace engine {
namespace {

// The highest event bit (256) ends the loop in sendActionsForControlEvents; an event added above
// it would not be sent unless this moves too.
constexpr unsigned int kLastEvent = static_cast<unsigned int>(Control::EventType::VALUE_CHANGED);

}  // namespace

bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Size::ZERO);
    setTouchEnabled(true);
    return true;
}

void Control::addHandlerForControlEvents(Ref* target, const std::string& key, Handler handler, EventType events) {
    if (!handler) return;
    for (Binding& binding : bindings_) {
        if (binding.target == target && binding.key == key) {
            // Adding event 32 to a binding for event 1 gives mask 33. The newer handler then
            // serves both events.
            binding.events |= static_cast<unsigned int>(events);
            binding.handler = std::move(handler);
            return;
        }
    }
    bindings_.push_back(Binding{target, key, static_cast<unsigned int>(events), std::move(handler)});
}

void Control::removeHandlerForControlEvents(Ref* target, const std::string& key, EventType events) {
    for (Binding& binding : bindings_) {
        if (binding.target == target && binding.key == key) binding.events &= ~static_cast<unsigned int>(events);
    }
    // A binding goes only when its last event is cleared: mask 33 without event 1 stays as 32.
    bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(), [](const Binding& b) { return b.events == 0; }),
                    bindings_.end());
}

void Control::removeAllTargetsFor(Ref* target) {
    bindings_.erase(
        std::remove_if(bindings_.begin(), bindings_.end(), [target](const Binding& b) { return b.target == target; }),
        bindings_.end());
}

void Control::sendActionsForControlEvents(EventType events) {
    retain();  // a handler may remove the control
    for (unsigned int bit = 1; bit <= kLastEvent; bit <<= 1) {
        if (!(static_cast<unsigned int>(events) & bit)) continue;
        // A copy: handlers may register or remove others; a removed one is not called.
        const std::vector<Binding> bindings = bindings_;
        for (const Binding& binding : bindings) {
            if ((binding.events & bit) && stillBound(binding.target, binding.key, bit)) {
                // So is its target: a popup may remove itself, then read its own members.
                if (binding.target != nullptr) binding.target->retain();
                binding.handler(this, static_cast<EventType>(bit));
                // Uses the copied binding, which stays valid even if the handler removed the
                // original from the list.
                if (binding.target != nullptr) binding.target->release();
            }
        }
    }
    release();
}

bool Control::stillBound(const Ref* target, const std::string& key, unsigned int event) const {
    for (const Binding& binding : bindings_) {
        if (binding.target == target && binding.key == key) return (binding.events & event) != 0;
    }
    return false;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    // The order matters, as several flags can be set at once: a disabled control that is also
    // highlighted shows as DISABLED.
    if (!enabled_) return State::DISABLED;
    if (highlighted_) return State::HIGH_LIGHTED;
    if (selected_) return State::SELECTED;
    return State::NORMAL;
}

bool Control::isTouchInside(const Touch* touch) const {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // All four edges count as inside.
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= size.width && p.y <= size.height;
}

void Control::needsLayout() {}

}  // namespace engine
