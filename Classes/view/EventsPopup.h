// The events popup: a scrolling list of the news the server announces, each with a
// title, a date and a text.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class ScrollView;
}  // namespace engine

class EventsPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "EventsPopup";
    static constexpr const char* kSceneFile = "ccb/EventsPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static EventsPopup* create();
    EventsPopup();

    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* closeBtn = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::Label* title = nullptr;

protected:
    void onLoaded() override;
};

class EventsPopupLoader : public ViewLoader<EventsPopupLoader, EventsPopup> {};
