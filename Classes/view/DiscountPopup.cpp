/*
 * Presents one notification as a popup and passes it to NotificationMan when the action button is
 * pressed. setConfig fills the labels and stores the copy that actionBtnCallBack later acts on,
 * while the close button leaves without performing anything.
 */
#include "view/DiscountPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "logic/NotificationMan.h"
#include "view/NodeFactory.h"

DiscountPopup::DiscountPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("actionBtn", actionBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelTitle", labelTitle);
    bindMember("labelBtn", labelBtn);
    bindMember("labelContent", labelContent);
    bindSelector("actionBtnCallBack", &DiscountPopup::actionBtnCallBack);
    bindSelector("closeBtnCallBack", &DiscountPopup::closeBtnCallBack);
}

DiscountPopup* DiscountPopup::create() { return createPopup<DiscountPopup>(); }

// Call it only once the view is loaded, since the label pointers are null until they are bound.
// displayButton is used as a localization key, whereas the title and message are shown unchanged.
void DiscountPopup::setConfig(const NotificationConfig& config) {
    config_ = config;
    labelTitle->setString(config.displayTitle);
    labelBtn->setString(kzq::Localization::getInstance()->getLocalizedString(config.displayButton));
    labelContent->setString(config.displayMsg);
}

void DiscountPopup::actionBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // Leaving may free the popup: what the action needs is taken first.
    const NotificationConfig config = config_;
    removeFromParent();
    NotificationMan::getInstance()->performAction(config);
    playClick();
}

void DiscountPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
