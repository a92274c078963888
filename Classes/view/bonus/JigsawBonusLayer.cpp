#include "view/bonus/JigsawBonusLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

JigsawBonusLayer::JigsawBonusLayer() : ViewBinder(this, kClassName) {
    bindMember("frame", frameSprite);
    bindMember("labelDesc", descLabel);
    bindMember("labelLeft", leftLabel);
    bindMember("labelBet", betCaption);
    bindMember("labelMultiply", multiplyCaption);
    bindMember("labelWin", winCaption);
    bindMember("textBet", textBet);
    bindMember("textMultiply", textMultiply);
    bindMember("textWin", textWin);
    bindMembers("pieceBtn", pieceButtons, 36);
    bindSelector("pieceBtnCallBack", &JigsawBonusLayer::pieceBtnCallBack);
}

JigsawBonusLayer* JigsawBonusLayer::create() { return createNode<JigsawBonusLayer>(); }

engine::Layer* JigsawBonusLayer::createScene() {
    return JigsawBonusLayerLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void JigsawBonusLayer::onLoaded() {
    // TODO(bonus games): not built yet; the counter's listener, 12 picks left, the texts, the per-line bet, the picture
    // and the 12 drawn multipliers.
}

void JigsawBonusLayer::pieceBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(bonus games): not built yet; removes the tapped piece and shows its multiplier.
}
