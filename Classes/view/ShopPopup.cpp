#include "view/ShopPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

ShopPopup::ShopPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("labelBuy", labelBuy);
    bindMember("labelFree", labelFree);
    bindMember("buyBtn", buyBtn);
    bindMember("closeBtn", closeBtn);
    bindSelector("buyBtnCallBack", &ShopPopup::buyBtnCallBack);
    bindSelector("itemBtnCallBack", &ShopPopup::itemBtnCallBack);
    bindSelector("closeBtnCallBack", &ShopPopup::closeBtnCallBack);
}

ShopPopup* ShopPopup::create() { return ::createPopup<ShopPopup>(); }

ShopPopup* ShopPopup::createPopup(kzq::ShopMan* shop) {
    ShopPopup* popup = ShopPopupLoader::getInstance()->loadNode(kSceneFile, nullptr);
    if (popup == nullptr) return nullptr;
    popup->shop_ = shop;
    popup->initUI();
    return popup;
}

void ShopPopup::initUI() {
    // TODO(screens): not built yet; one ShopItem row per product at (39, 233 - 32 x i),
    // the first row checked and the three captions.
}

void ShopPopup::onLoaded() {
    // TODO(screens): not built yet; the selected index 0 (the rows, their texts and the captions come with initUI).
}

void ShopPopup::buyBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; buys the selected package through the shop manager.
}

void ShopPopup::itemBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; selects the pressed row.
}

void ShopPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    removeFromParent();
}
