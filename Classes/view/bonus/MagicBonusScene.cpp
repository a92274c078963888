#include "view/bonus/MagicBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

MagicBonusScene::MagicBonusScene() : ViewBinder(this, kClassName) {
    bindMember("labelDesc", descLabel);
    bindMember("labelWinTable", winTableLabel);
    bindMember("labelHigher", higherLabel);
    bindMember("labelLower", lowerLabel);
    bindMembers("coin", coinLabels, 12);
    bindMembers("coinIcon", coinIcons, 12);
    bindMember("highlight", highlight);
    bindMember("higherBtn", higherButton);
    bindMember("lowerBtn", lowerButton);
    bindSelector("higherBtnCallBack", &MagicBonusScene::higherBtnCallBack);
    bindSelector("lowerBtnCallBack", &MagicBonusScene::lowerBtnCallBack);
}

MagicBonusScene* MagicBonusScene::create() { return createNode<MagicBonusScene>(); }

engine::Layer* MagicBonusScene::createScene() {
    return MagicBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void MagicBonusScene::onLoaded() {
    // TODO(bonus games): not built yet; the texts, the win table's amounts at opacity 120 and both buttons disabled.
}

void MagicBonusScene::higherBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; guesses that the next digit is higher.
}

void MagicBonusScene::lowerBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; guesses that the next digit is lower.
}
