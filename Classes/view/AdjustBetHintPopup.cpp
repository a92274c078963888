#include "view/AdjustBetHintPopup.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "view/NodeFactory.h"

AdjustBetHintPopup::AdjustBetHintPopup() : ViewBinder(this, kClassName) {
    bindMember("labelDesc1", labelDesc1);
    bindMember("labelDesc2", labelDesc2);
    bindMember("spinMinus", spinMinus);
    bindMember("spinPlus", spinPlus);
    bindMember("spinExp", spinExp);
    bindMember("bonusMinus", bonusMinus);
    bindMember("bonusPlus", bonusPlus);
    bindMember("bonusExp", bonusExp);
}

AdjustBetHintPopup* AdjustBetHintPopup::create() { return createNode<AdjustBetHintPopup>(); }

void AdjustBetHintPopup::onLoaded() {
    // TODO(screens): not built yet; the two texts, the experience digits at (235, 142), the minus arrows pulsing, then
    // showInc(true) and showExp().
}
