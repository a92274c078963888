/*
 * Builds a ControlButton and fills it from the scene file's values, one property per
 * onHandleProperty call. Per-state values such as titles, colours and backgrounds go through
 * forStates, which hands a small setter one state and one entry at a time; control selectors go
 * through toEvents, which turns event names into a combined mask. The cap insets are shared
 * between two properties: their own branch checks them, and the background branch reads them again
 * from the reader. Names not handled here fall through to LayerLoader.
 */
#include "engine/reader/ControlButtonLoader.h"

#include <new>
#include <utility>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/reader/SceneImage.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/SceneReader.h"
#include "engine/ui/ControlButton.h"

namespace engine {

namespace {

using State = Control::State;
using EventType = Control::EventType;

// The state keys a file may use; they are matched exactly, and forStates refuses a map holding
// another key.
const std::pair<const char*, State> kStates[] = {
    {"normal", State::NORMAL},
    {"highlighted", State::HIGH_LIGHTED},
    {"disabled", State::DISABLED},
    {"selected", State::SELECTED},
};

// Event names accepted in an "events" list; toEvents refuses a name missing here, so a new event
// needs a row.
const std::pair<const char*, EventType> kEvents[] = {
    {"touchDown", EventType::TOUCH_DOWN},
    {"dragInside", EventType::DRAG_INSIDE},
    {"dragOutside", EventType::DRAG_OUTSIDE},
    {"dragEnter", EventType::DRAG_ENTER},
    {"dragExit", EventType::DRAG_EXIT},
    {"touchUpInside", EventType::TOUCH_UP_INSIDE},
    {"touchUpOutside", EventType::TOUCH_UP_OUTSIDE},
    {"touchCancel", EventType::TOUCH_CANCEL},
    {"valueChanged", EventType::VALUE_CHANGED},
};

// Calls `each(state, entry)` for a per-state object (a bare entry, a frame-list
// image among them, is the normal state's); false when a state name is unknown or
// `each` refuses an entry.
template <class Each>
bool forStates(const Value& value, Each each) {
    // A map with a "plist" member is a single image, not a set of states; without that test its
    // keys would be looked up as state names and refused. A plain "Play" thus gives one call with
    // NORMAL, while {"normal": "Play", "disabled": "Wait"} gives two calls, one per state.
    if (value.getType() != Value::Type::MAP || !SceneProperty::member(value, "plist").isNull()) {
        return each(State::NORMAL, value);
    }
    for (const auto& [key, entry] : value.asValueMap()) {
        bool known = false;
        for (const auto& [name, state] : kStates) {
            if (key != name) continue;
            known = true;
            // Entries are applied as they are met, so those handled before a refused one stay set
            // on the button.
            if (!each(state, entry)) return false;
        }
        if (!known) return false;
    }
    return true;
}

// The events of a selector entry: its "events" list, or the press.
bool toEvents(const Value& selector, EventType& out) {
    const Value& list = SceneProperty::member(selector, "events");
    if (list.isNull()) {
        out = EventType::TOUCH_UP_INSIDE;
        return true;
    }
    // An events list that is present but empty is refused rather than taken as the default press.
    if (list.getType() != Value::Type::VECTOR || list.asValueVector().empty()) return false;
    unsigned int events = 0;
    for (const Value& item : list.asValueVector()) {
        std::string name;
        if (!SceneProperty::toString(item, name)) return false;
        bool known = false;
        for (const auto& [text, event] : kEvents) {
            if (name != text) continue;
            known = true;
            // The names add up as bits: ["touchDown", "touchUpInside"] gives both in one value,
            // and a repeated name changes nothing.
            events |= static_cast<unsigned int>(event);
        }
        if (!known) return false;
    }
    // The cast can yield a combination that matches no single enumerator, so the result has to be
    // tested by its bits, not with a switch.
    out = static_cast<EventType>(events);
    return true;
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::loader() { return autoreleased(new (std::nothrow) ControlButtonLoader()); }

Node* ControlButtonLoader::createNode(Node*, SceneReader*) { return ControlButton::create(); }

void ControlButtonLoader::getPropertyNames(std::vector<std::string>& names) const {
    // What makes the button's own size first, the sizes of the file after it.
    names.insert(names.end(), {"titleFontName", "titleFontSize", "title", "titleColor", "capInsets", "background"});
    LayerLoader::getPropertyNames(names);
    names.insert(names.end(), {"preferredSize", "enabled", "controlSelector"});
}

bool ControlButtonLoader::onHandleProperty(Node* node, const std::string& name, const Value& value,
                                           SceneReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button) return LayerLoader::onHandleProperty(node, name, value, reader);
    if (name == "titleFontName") {
        std::string font;
        if (!SceneProperty::toString(value, font)) return false;
        button->setTitleFontName(font);
        return true;
    }
    if (name == "titleFontSize") {
        float size = 0.0f;
        if (!SceneProperty::toFloat(value, size) || size < 0.0f) return false;
        button->setTitleFontSize(size);
        return true;
    }
    if (name == "title") {
        return forStates(value, [button](State state, const Value& entry) {
            std::string title;
            if (!SceneProperty::toString(entry, title)) return false;
            button->setTitleForState(title, state);
            return true;
        });
    }
    if (name == "titleColor") {
        return forStates(value, [button](State state, const Value& entry) {
            Color3B color;
            if (!SceneProperty::toColor3B(entry, color)) return false;
            button->setTitleColorForState(color, state);
            return true;
        });
    }
    if (name == "capInsets") {
        Rect insets;
        return SceneProperty::toRect(value, insets);  // used by the backgrounds
    }
    if (name == "background") {
        Rect insets;
        // The answer is not tested, so absent or malformed insets do not refuse the background
        // here; a malformed capInsets is refused in its own branch above.
        SceneProperty::toRect(SceneProperty::member(reader->getProperties(), "capInsets"), insets);
        return forStates(value, [button, &insets](State state, const Value& entry) {
            SpriteFrame* frame = SceneImage::toSpriteFrame(entry);
            if (!frame) return false;
            button->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame, insets), state);
            return true;
        });
    }
    if (name == "preferredSize") {
        Size size;
        if (!SceneProperty::toSize(value, reader->getParentSize(), size)) return false;
        button->setPreferredSize(size);
        return true;
    }
    if (name == "enabled") {
        bool enabled = true;
        if (!SceneProperty::toBool(value, enabled)) return false;
        button->setEnabled(enabled);
        return true;
    }
    if (name == "controlSelector") {
        ControlHandler handler;
        Ref* target = nullptr;
        std::string selector;
        EventType events = EventType::TOUCH_UP_INSIDE;
        // The event list is parsed first, so a bad name ends the call before the selector is
        // resolved.
        if (!toEvents(value, events) || !reader->resolveControlSelector(value, handler, target, selector)) {
            return false;
        }
        // An empty handler after a successful resolve binds nothing, and the property still counts
        // as handled.
        if (handler) button->addHandlerForControlEvents(target, "selector:" + selector, handler, events);
        return true;
    }
    return LayerLoader::onHandleProperty(node, name, value, reader);
}

}  // namespace engine
