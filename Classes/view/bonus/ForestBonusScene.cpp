#include "view/bonus/ForestBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

ForestBonusScene::ForestBonusScene() : ViewBinder(this, kClassName) {
    bindMember("labelDesc", descLabel);
    bindMember("labelWinTable", winTableLabel);
    bindMember("labelHigher", higherLabel);
    bindMember("labelLower", lowerLabel);
    bindMembers("coin", coinLabels, 12);
    bindMembers("coinIcon", coinIcons, 12);
    bindMember("highlight", highlight);
    bindMember("higherBtn", higherButton);
    bindMember("lowerBtn", lowerButton);
    bindSelector("higherBtnCallBack", &ForestBonusScene::higherBtnCallBack);
    bindSelector("lowerBtnCallBack", &ForestBonusScene::lowerBtnCallBack);
}

ForestBonusScene* ForestBonusScene::create() { return createNode<ForestBonusScene>(); }

engine::Layer* ForestBonusScene::createScene() {
    return ForestBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void ForestBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the texts, the win table's amounts at opacity 120 and both buttons disabled.
}

void ForestBonusScene::higherBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; guesses that the next digit is higher.
}

void ForestBonusScene::lowerBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; guesses that the next digit is lower.
}
