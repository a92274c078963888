// The slot scene's heads-up display: the controls and what enables them.
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "view/SlotScene.h"

namespace {

constexpr float kSpinButtonX = 438.0f;
constexpr float kSpinButtonY = 29.0f;

}  // namespace

void SlotScene::initUI() {
    // TODO(slot scene): not built yet: the top and bottom bars, the bet and line
    // controls, the labels and the tabs; only the spin button so far.
    spinBtn_ =
        engine::MenuItemImage::create("img/ui/slots/spin_btn_up.png", "img/ui/slots/spin_btn_down.png",
                                      "img/ui/slots/spin_btn_dis.png", [this](engine::Ref*) { spinBtnCallBack(); });
    engine::Menu* menu = engine::Menu::createWithItem(spinBtn_);
    menu->setPosition(kSpinButtonX, kSpinButtonY);
    bottomBarLayer_->addChild(menu);
}

void SlotScene::enableSpin(bool enable) {
    spinEnabled_ = enable;
    if (spinBtn_ != nullptr) spinBtn_->setEnabled(enable);
}
