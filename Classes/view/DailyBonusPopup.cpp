#include "view/DailyBonusPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

DailyBonusPopup::DailyBonusPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("collectBtn", collectBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelClose", labelClose);
    bindMember("title", title);
    bindMembers("bonus", cells, 6);
    bindMembers("label", labels, 6);
    bindSelector("collectBtnCallBack", &DailyBonusPopup::collectBtnCallBack);
    bindSelector("closeBtnCallBack", &DailyBonusPopup::closeBtnCallBack);
}

DailyBonusPopup* DailyBonusPopup::create() { return createPopup<DailyBonusPopup>(); }

void DailyBonusPopup::onLoaded() {
    // TODO(screens): not built yet; the close button disabled, the texts, today's cell put in place, each day's icon,
    // amount and stamp.
}

void DailyBonusPopup::collectBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; collects today's reward once and flies its icons to the heads-up display.
}

void DailyBonusPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
