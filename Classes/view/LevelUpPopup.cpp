#include "view/LevelUpPopup.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "logic/ConfigMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

LevelUpPopup::LevelUpPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("bg", bg);
    bindMember("labelTitle", labelTitle);
    bindMember("light", light);
    bindMember("sprite", sprite);
    bindMember("coinIcon", coinIcon);
    bindMember("labelCoin", labelCoin);
    bindMember("labelConfirm", labelConfirm);
    bindMember("labelShare", labelShare);
    bindMember("confirmBtn", confirmBtn);
    bindMember("shareBtn", shareBtn);
    bindSelector("confirmBtnCallBack", &LevelUpPopup::confirmBtnCallBack);
    bindSelector("shareBtnCallBack", &LevelUpPopup::shareBtnCallBack);
}

LevelUpPopup* LevelUpPopup::create() { return createPopup<LevelUpPopup>(); }

void LevelUpPopup::setParam(bool unlocked, int oldLevelIn, int newLevelIn) {
    slotsUnlocked = unlocked;
    oldLevel = oldLevelIn;
    newLevel = newLevelIn;
    labelCoin->setString(ShowUtils::showCoin(ConfigMan::getInstance()->getRewardCoin(newLevel), "$", false, 0));
}

void LevelUpPopup::onLoaded() {
    // TODO(screens): not built yet; the title and OK caption, the share button hidden and the OK button moved to the
    // middle.
}

void LevelUpPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; None.
}

void LevelUpPopup::shareBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; shares a snapshot of the level-up (never reachable: the button is hidden).
}
