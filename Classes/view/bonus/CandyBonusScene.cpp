#include "view/bonus/CandyBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

CandyBonusScene::CandyBonusScene() : ViewBinder(this, kClassName) {
    bindMember("roulette", wheel);
    bindMember("rouletteGrid", wheelGrid);
    bindMember("spinBtn", spinButton);
    bindMember("spinLabel", spinLabel);
    bindSelector("spinBtnCallBack", &CandyBonusScene::spinBtnCallBack);
}

CandyBonusScene* CandyBonusScene::create() { return createNode<CandyBonusScene>(); }

engine::Layer* CandyBonusScene::createScene() {
    return CandyBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void CandyBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the spin caption and the first wheel's slice labels on the grid.
}

void CandyBonusScene::spinBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; spins the wheel.
}
