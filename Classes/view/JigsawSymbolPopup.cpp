#include "view/JigsawSymbolPopup.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

JigsawSymbolPopup::JigsawSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("symbol", symbol);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &JigsawSymbolPopup::confirmBtnCallBack);
}

JigsawSymbolPopup* JigsawSymbolPopup::create() { return createPopup<JigsawSymbolPopup>(); }

void JigsawSymbolPopup::onLoaded() {
    // TODO(screens): not built yet; the title, the description with the 12 pieces needed, the OK caption and the
    // machine's jigsaw image.
}

void JigsawSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
