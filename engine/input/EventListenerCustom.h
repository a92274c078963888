// A listener of the custom events of one name.
#pragma once

#include <functional>
#include <string>

#include "engine/input/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    // Autoreleased; the callback gets the event.
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return eventName_; }

private:
    friend class EventDispatcher;
    EventListenerCustom(const std::string& name, std::function<void(EventCustom*)> callback)
        : EventListener(Type::Custom), eventName_(name), callback_(std::move(callback)) {}

    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace engine
