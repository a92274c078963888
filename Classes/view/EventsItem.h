// One row of the events popup: an event's title, date and text, sized to its
// texts by its owner.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class EventsItem : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "EventsItem";
    static constexpr const char* kSceneFile = "ccb/EventsItem.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static EventsItem* create();
    EventsItem();

    // The three texts into the three labels, as they are.
    void setData(const std::string& title, const std::string& date, const std::string& content);
    // Points the title and the content need when wrapped at width, each in the font
    // of its label (the date does not count).
    float getHeight(const std::string& title, const std::string& date, const std::string& content, float width) const;

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* date = nullptr;
    engine::Label* content = nullptr;
};

class EventsItemLoader : public ViewLoader<EventsItemLoader, EventsItem, engine::NodeLoader> {};
