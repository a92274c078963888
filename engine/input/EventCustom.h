// An event by name with an optional pointer the sender attaches; the engine sends
// kComeToForeground when the app comes back from the background.
#pragma once

#include <string>

#include "engine/input/Event.h"

namespace engine {

class EventCustom : public Event {
public:
    // The app has come back to the foreground.
    static constexpr const char* kComeToForeground = "event_come_to_foreground";

    explicit EventCustom(const std::string& name, void* userData = nullptr)
        : Event(Type::Custom), name_(name), userData_(userData) {}
    const std::string& getEventName() const { return name_; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_;
};

}  // namespace engine
