/*
 * Runs the popup a player opens inside a machine to go elsewhere. The constructor ties the names
 * used in the scene file to members and callbacks, and onLoaded then fills the captions and
 * rearranges the entries, so it relies on those members being bound by then. Most presses take the
 * menu off its parent first and then hand over, either to LogicMan or to a popup loaded onto the
 * running scene. The way back to the lobby differs: it leaves the menu in place and is guarded by
 * a flag.
 */
#include "view/MenuPopup.h"

#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"
#include "view/PayTablePopup.h"
#include "view/SettingPopup.h"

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

namespace {

// The new popup is a child of the scene and not of the menu, so it outlives the menu that opened
// it; this order draws it over scene children with a lower one.
constexpr int kPopupZOrder = 999;
// The entries between the shop (top) and the lobby (bottom) sit this many
// twelfths of the gap above their places in the scene file.
constexpr float kGapSteps = 12.0f;
constexpr float kPaytableSteps = 1.0f;
constexpr float kSettingSteps = 2.0f;

// Does nothing when the popup failed to load or when no scene is running.
void addToRunningScene(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup != nullptr && scene != nullptr) scene->addChild(popup, kPopupZOrder);
}

}  // namespace

void MenuPopup::onLoaded() {
    const kzq::Localization* texts = kzq::Localization::getInstance();
    labelShop->setString(texts->getLocalizedString("menu.shop"));
    labelLeaderboard->setString(texts->getLocalizedString("menu.leaderboard"));
    labelSettings->setString(texts->getLocalizedString("menu.settings"));
    labelLobby->setString(texts->getLocalizedString("menu.lobby"));
    labelPaytable->setString(texts->getLocalizedString("menu.paytable"));
    // The leaderboard entry never shows; the others close up the space it leaves.
    leaderboardNode->setVisible(false);
    // Measured from the shop and lobby entries, which stay put. With five evenly spaced entries
    // from 480 down to 0 a step is 40: the pay table goes from 120 to 160 and the settings from
    // 240 to 320, which leaves equal gaps of 160.
    const float step = (shopNode->getPositionY() - lobbyNode->getPositionY()) / kGapSteps;
    paytableNode->setPositionY(paytableNode->getPositionY() + kPaytableSteps * step);
    settingNode->setPositionY(settingNode->getPositionY() + kSettingSteps * step);
}

void MenuPopup::shopBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    LogicMan::getInstance()->chooseAndOpenShop();
    playClick();
}

void MenuPopup::leaderboardBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    LogicMan::getInstance()->openLeaderboard();
    playClick();
}

void MenuPopup::settingBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    addToRunningScene(SettingPopupLoader::getInstance()->loadNode(SettingPopup::kSceneFile, nullptr));
    playClick();
}

void MenuPopup::backBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // The menu stays during the fade to the lobby; a second press then must not
    // start a second return.
    if (!returning_) {
        // Set before the call and not cleared again here, so one menu starts at most one return;
        // later presses only click.
        returning_ = true;
        LogicMan::getInstance()->returnLobby();
    }
    playClick();
}

void MenuPopup::paytableBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    addToRunningScene(PayTablePopupLoader::getInstance()->loadNode(PayTablePopup::kSceneFile, nullptr));
    playClick();
}

void MenuPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
