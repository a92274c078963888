#include "view/EventsPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "view/NodeFactory.h"

EventsPopup::EventsPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("closeBtn", closeBtn);
    bindMember("scrollView", scrollView);
    bindMember("title", title);
    bindSelector("closeBtnCallBack", &EventsPopup::closeBtnCallBack);
}

EventsPopup* EventsPopup::create() { return createPopup<EventsPopup>(); }

void EventsPopup::onLoaded() {
    // TODO(screens): not built yet; the title and one EventsItem row per event in the scroll view.
}

void EventsPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
