#include "view/EventsItem.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

EventsItem::EventsItem() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("date", date);
    bindMember("content", content);
}

EventsItem* EventsItem::create() { return createNode<EventsItem>(); }
