#include "view/bonus/PirateBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

PirateBonusScene::PirateBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    bindMembers("skull", markSprites, 2);
    bindSelector("openSymbolCallBack", &PirateBonusScene::openSymbolCallBack);
}

PirateBonusScene* PirateBonusScene::create() { return createNode<PirateBonusScene>(); }

engine::Layer* PirateBonusScene::createScene() {
    return PirateBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void PirateBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the rule text, "$0", the buttons' indices, the win counter's listener and the
    // shake timer.
}

void PirateBonusScene::openSymbolCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped symbol.
}
