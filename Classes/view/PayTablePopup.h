// The pay table of the machine the player is in: pages of rules and symbols that the
// player swipes or turns with the previous and next buttons.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

namespace kzq {
class PagedScrollView;
}

class PayTablePopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTablePopup";
    static constexpr const char* kSceneFile = "ccb/PayTablePopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTablePopup* create();
    PayTablePopup();

    // "prevBtnCallBack": shows the previous page.
    void prevBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "nextBtnCallBack": shows the next page.
    void nextBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "backBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void backBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* prevBtn = nullptr;
    engine::ControlButton* nextBtn = nullptr;
    engine::ControlButton* backBtn = nullptr;
    engine::Label* labelPrev = nullptr;
    engine::Label* labelBack = nullptr;
    engine::Label* labelNext = nullptr;
    kzq::PagedScrollView* pagedScrollLayer = nullptr;

protected:
    // The captions, the strip of 4 + ceil(ordinary symbols / 8) pages and its pages,
    // all from the machine the player is in.
    void onLoaded() override;

private:
    // Page `index` centred in the index-th page cell of the strip.
    void addPage(engine::Node* page, int index);
};

class PayTablePopupLoader : public ViewLoader<PayTablePopupLoader, PayTablePopup> {};
