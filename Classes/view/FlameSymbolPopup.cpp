#include "view/FlameSymbolPopup.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

FlameSymbolPopup::FlameSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("symbol", symbol);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &FlameSymbolPopup::confirmBtnCallBack);
}

FlameSymbolPopup* FlameSymbolPopup::create() { return createPopup<FlameSymbolPopup>(); }

void FlameSymbolPopup::onLoaded() {
    // TODO(screens): not built yet; the title, the description with the flame time in minutes, the OK caption and the
    // machine's flame image.
}

void FlameSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
