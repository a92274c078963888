#include "view/CongraPopup.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

CongraPopup::CongraPopup() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("content", content);
}

CongraPopup* CongraPopup::create() { return createPopup<CongraPopup>(); }
