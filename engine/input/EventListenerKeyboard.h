// A listener of key presses and releases (the phone's Back key among them).
#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    // Autoreleased.
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
