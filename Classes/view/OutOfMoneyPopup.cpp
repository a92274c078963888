#include "view/OutOfMoneyPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

OutOfMoneyPopup::OutOfMoneyPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("shopBtn", shopBtn);
    bindMember("shareBtn", shareBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelShop", labelShop);
    bindMember("labelShare", labelShare);
    bindMember("title", title);
    bindMember("content", content);
    bindSelector("shopBtnCallBack", &OutOfMoneyPopup::shopBtnCallBack);
    bindSelector("shareBtnCallBack", &OutOfMoneyPopup::shareBtnCallBack);
    bindSelector("closeBtnCallBack", &OutOfMoneyPopup::closeBtnCallBack);
}

OutOfMoneyPopup* OutOfMoneyPopup::create() { return createPopup<OutOfMoneyPopup>(); }

void OutOfMoneyPopup::onLoaded() {
    // TODO(screens): not built yet; the captions and title, then the share offer or the coin offer with a single
    // centred shop button.
}

void OutOfMoneyPopup::shopBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; closes the popup and opens the coin shop.
}

void OutOfMoneyPopup::shareBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; shares the game for the daily share reward; the popup stays.
}

void OutOfMoneyPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
