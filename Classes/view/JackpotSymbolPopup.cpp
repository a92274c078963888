#include "view/JackpotSymbolPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

JackpotSymbolPopup::JackpotSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &JackpotSymbolPopup::confirmBtnCallBack);
}

JackpotSymbolPopup* JackpotSymbolPopup::create() { return createPopup<JackpotSymbolPopup>(); }

void JackpotSymbolPopup::onLoaded() {
    // TODO(screens): not built yet; the title, the description with the jackpot time in hours and the OK caption.
}

void JackpotSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
