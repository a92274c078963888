// One row of the events popup: an event's title, date and text, sized to its
// texts by its owner.
#pragma once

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

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* date = nullptr;
    engine::Label* content = nullptr;
};

class EventsItemLoader : public ViewLoader<EventsItemLoader, EventsItem, engine::NodeLoader> {};
