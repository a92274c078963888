#include "view/bonus/HallowmasBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

HallowmasBonusScene::HallowmasBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    bindMembers("skull", markSprites, 2);
    bindSelector("openSymbolCallBack", &HallowmasBonusScene::openSymbolCallBack);
}

HallowmasBonusScene* HallowmasBonusScene::create() { return createNode<HallowmasBonusScene>(); }

engine::Layer* HallowmasBonusScene::createScene() {
    return HallowmasBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void HallowmasBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the rule text, "$0", the buttons' indices, the win counter's listener and the
    // shake timer.
}

void HallowmasBonusScene::openSymbolCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped symbol.
}
