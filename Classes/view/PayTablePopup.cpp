#include "view/PayTablePopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/ui/PagedScrollView.h"
#include "view/NodeFactory.h"

PayTablePopup::PayTablePopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("prevBtn", prevBtn);
    bindMember("nextBtn", nextBtn);
    bindMember("backBtn", backBtn);
    bindMember("labelPrev", labelPrev);
    bindMember("labelBack", labelBack);
    bindMember("labelNext", labelNext);
    bindMember("pagedScrollLayer", pagedScrollLayer);
    bindSelector("prevBtnCallBack", &PayTablePopup::prevBtnCallBack);
    bindSelector("nextBtnCallBack", &PayTablePopup::nextBtnCallBack);
    bindSelector("backBtnCallBack", &PayTablePopup::backBtnCallBack);
}

PayTablePopup* PayTablePopup::create() { return createPopup<PayTablePopup>(); }

void PayTablePopup::onLoaded() {
    // TODO(screens): not built yet; the three captions, the strip set up with 4 + ceil(ordinary symbols / 8) pages and
    // the pages loaded into it.
}

void PayTablePopup::prevBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; shows the previous page.
}

void PayTablePopup::nextBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; shows the next page.
}

void PayTablePopup::backBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
