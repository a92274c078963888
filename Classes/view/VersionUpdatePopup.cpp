/*
 * Shows the update prompt and passes the player's choice to LogicMan. The same popup serves both
 * cases: force_ decides which update call is made and whether the popup stays afterwards.
 */
#include "view/VersionUpdatePopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"

VersionUpdatePopup::VersionUpdatePopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("updateBtn", updateBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelUpdate", labelUpdate);
    bindMember("title", title);
    bindMember("content", content);
    bindSelector("updateBtnCallBack", &VersionUpdatePopup::updateBtnCallBack);
    bindSelector("closeBtnCallBack", &VersionUpdatePopup::closeBtnCallBack);
}

VersionUpdatePopup* VersionUpdatePopup::create() { return createPopup<VersionUpdatePopup>(); }

// Runs only once all five members are bound, so the labels need no null checks.
void VersionUpdatePopup::onLoaded() {
    kzq::Localization* texts = kzq::Localization::getInstance();
    labelUpdate->setString(texts->getLocalizedString("update.update"));
    title->setString(texts->getLocalizedString("update.title"));
    content->setString(texts->getLocalizedString("update.msg"));
}

void VersionUpdatePopup::setForce(bool force) {
    force_ = force;
    // closeBtn is null until the scene file is read, and onLoaded does not look at force_, so call
    // this on a loaded popup to hide the button. Passing false later does not show it again.
    if (force && closeBtn != nullptr) closeBtn->setVisible(false);
}

void VersionUpdatePopup::updateBtnCallBack(engine::Ref*, engine::Control::EventType) {
    if (force_) {
        LogicMan::getInstance()->updateVersionOnForce();
    } else {
        LogicMan::getInstance()->updateVersionOnSuggestion();
        // Only the optional update closes the popup. force_ is read before this point because the
        // removal may destroy the popup.
        removeFromParent();
    }
    playClick();
}

void VersionUpdatePopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
