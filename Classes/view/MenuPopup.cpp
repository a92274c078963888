#include "view/MenuPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

MenuPopup::MenuPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("shopNode", shopNode);
    bindMember("leaderboardNode", leaderboardNode);
    bindMember("settingNode", settingNode);
    bindMember("paytableNode", paytableNode);
    bindMember("lobbyNode", lobbyNode);
    bindMember("shopBtn", shopBtn);
    bindMember("leaderboardBtn", leaderboardBtn);
    bindMember("settingBtn", settingBtn);
    bindMember("backBtn", backBtn);
    bindMember("paytableBtn", paytableBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelShop", labelShop);
    bindMember("labelLeaderboard", labelLeaderboard);
    bindMember("labelSettings", labelSettings);
    bindMember("labelLobby", labelLobby);
    bindMember("labelPaytable", labelPaytable);
    bindSelector("shopBtnCallBack", &MenuPopup::shopBtnCallBack);
    bindSelector("leaderboardBtnCallBack", &MenuPopup::leaderboardBtnCallBack);
    bindSelector("settingBtnCallBack", &MenuPopup::settingBtnCallBack);
    bindSelector("backBtnCallBack", &MenuPopup::backBtnCallBack);
    bindSelector("paytableBtnCallBack", &MenuPopup::paytableBtnCallBack);
    bindSelector("closeBtnCallBack", &MenuPopup::closeBtnCallBack);
}

MenuPopup* MenuPopup::create() { return createPopup<MenuPopup>(); }

void MenuPopup::onLoaded() {
    // TODO(screens): not built yet; the five captions, the leaderboard entry hidden, the settings and pay-table entries
    // spread over the gap.
}

void MenuPopup::shopBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; closes the menu and opens the coin shop when exactly one shop is active.
}

void MenuPopup::leaderboardBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; closes the menu and opens the leaderboard.
}

void MenuPopup::settingBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; closes the menu and opens the settings popup on the running scene.
}

void MenuPopup::backBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; returns to the lobby (the scene change takes the menu away).
}

void MenuPopup::paytableBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; closes the menu and opens the pay table on the running scene.
}

void MenuPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
