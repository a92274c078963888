#include "view/bonus/JewelBonusScene.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

JewelBonusScene::JewelBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("desc", descLabel);
    levelButtons.resize(3);
    bindMembers("symbol_1_", levelButtons[0], 12);
    bindMembers("symbol_2_", levelButtons[1], 15);
    bindMembers("symbol_3_", levelButtons[2], 18);
    bindSelector("symbolBtnCallBack", &JewelBonusScene::symbolBtnCallBack);
}

JewelBonusScene* JewelBonusScene::create() { return createNode<JewelBonusScene>(); }

engine::Layer* JewelBonusScene::createScene() {
    return JewelBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void JewelBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the title, every tile's index with all tiles disabled, then the first level.
}

void JewelBonusScene::symbolBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped tile.
}
