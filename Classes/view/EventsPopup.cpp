/*
 * Builds the scrolling list of events once, when the view has loaded. Row heights depend on the
 * texts, so onLoaded measures each event with one spare row, then loads the real row at that size
 * and hands it to RowList.
 */
#include "view/EventsPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "kzq/core/Localization.h"
#include "logic/ConfigMan.h"
#include "view/EventsItem.h"
#include "view/NodeFactory.h"
#include "view/RowList.h"

EventsPopup::EventsPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("closeBtn", closeBtn);
    bindMember("scrollView", scrollView);
    bindMember("title", title);
    bindSelector("closeBtnCallBack", &EventsPopup::closeBtnCallBack);
}

EventsPopup* EventsPopup::create() { return createPopup<EventsPopup>(); }

namespace {

// Points a row has beyond its texts.
constexpr float kRowPadding = 20.0f;

}  // namespace

void EventsPopup::onLoaded() {
    title->setString(kzq::Localization::getInstance()->getLocalizedString("eventspopup.title"));
    RowList list(scrollView);
    const auto& events = ConfigMan::getInstance()->events;
    if (events.empty()) return;
    const float width = scrollView->getViewSize().width;
    EventsItemLoader* loader = EventsItemLoader::getInstance();
    // A row read only to measure the texts in the row's fonts.
    EventsItem* measure = loader->loadNode(EventsItem::kSceneFile, nullptr);
    // Without the spare row no height can be worked out, so the list stays without rows.
    if (measure == nullptr) return;
    // In the server's order.
    for (const EventConfig& event : events) {
        // Texts that need 72 points give a row of 92. The height must be known before loading, as
        // the row is laid out for that size.
        const float height = measure->getHeight(event.title, event.date, event.content, width) + kRowPadding;
        EventsItem* row = loader->loadNode(EventsItem::kSceneFile, engine::Size(width, height), nullptr);
        // A row that fails to load is left out and the remaining events still follow.
        if (row == nullptr) continue;
        row->setData(event.title, event.date, event.content);
        list.add(row, height);
    }
    list.finish();
}

void EventsPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
