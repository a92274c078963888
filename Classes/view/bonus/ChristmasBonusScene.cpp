#include "view/bonus/ChristmasBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

ChristmasBonusScene::ChristmasBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    bindMembers("bomb", markSprites, 2);
    bindSelector("openSymbolCallBack", &ChristmasBonusScene::openSymbolCallBack);
}

ChristmasBonusScene* ChristmasBonusScene::create() { return createNode<ChristmasBonusScene>(); }

engine::Layer* ChristmasBonusScene::createScene() {
    return ChristmasBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void ChristmasBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the rule text, "$0", the buttons' indices, the win counter's listener and the
    // shake timer.
}

void ChristmasBonusScene::openSymbolCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped symbol.
}
