#include "view/bonus/EgyptBonusScene.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

EgyptBonusScene::EgyptBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("desc", descLabel);
    levelButtons.resize(3);
    bindMembers("symbol_1_", levelButtons[0], 12);
    bindMembers("symbol_2_", levelButtons[1], 15);
    bindMembers("symbol_3_", levelButtons[2], 18);
    bindSelector("symbolBtnCallBack", &EgyptBonusScene::symbolBtnCallBack);
}

EgyptBonusScene* EgyptBonusScene::create() { return createNode<EgyptBonusScene>(); }

engine::Layer* EgyptBonusScene::createScene() {
    return EgyptBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void EgyptBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the title, every tile's index with all tiles disabled, then the first level.
}

void EgyptBonusScene::symbolBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; opens the tapped tile.
}
