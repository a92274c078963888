#include "view/bonus/AerospaceBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

AerospaceBonusScene::AerospaceBonusScene() : ViewBinder(this, kClassName) {
    bindMember("labelTitle", titleLabel);
    bindMember("labelChances", chancesLabel);
    bindMember("labelTake", takeLabel);
    bindMember("labelRisk", riskLabel);
    bindMember("takeBtn", takeButton);
    bindMember("riskBtn", riskButton);
    bindSelector("takeBtnCallBack", &AerospaceBonusScene::takeBtnCallBack);
    bindSelector("riskBtnCallBack", &AerospaceBonusScene::riskBtnCallBack);
}

AerospaceBonusScene* AerospaceBonusScene::create() { return createNode<AerospaceBonusScene>(); }

engine::Layer* AerospaceBonusScene::createScene() {
    return AerospaceBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void AerospaceBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the title with the lowest and highest payout, the chances, the captions and the
    // rolling amount.
}

void AerospaceBonusScene::takeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; takes the amount shown and ends the game.
}

void AerospaceBonusScene::riskBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; risks the amount for another draw.
}
