#include "view/bonus/FruitBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

FruitBonusScene::FruitBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("lightSymbol", lightButtons, 5);
    bindMembers("darkSymbol", darkSprites, 5);
    bindSelector("openSymbolCallBack", &FruitBonusScene::openSymbolCallBack);
}

FruitBonusScene* FruitBonusScene::create() { return createNode<FruitBonusScene>(); }

engine::Layer* FruitBonusScene::createScene() {
    return FruitBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void FruitBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the title, "$0", the covers' positions with covers and places hidden, and the
    // win counter's listener.
}

void FruitBonusScene::openSymbolCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped symbol.
}
