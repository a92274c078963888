/*
 * Runs a short-lived hint that follows bet changes. Loading fills the texts, then showInc and
 * showExp put up the first state and start the fade. While the hint is on stage, onTotalBetChanged
 * calls the same pair again. The direction is kept in shownUp, so the arrows switch when it flips,
 * whereas the fade restarts on each call. The fade runs on the layer but acts on its children
 * through setOpacity, and its last step takes the hint off its parent.
 */
#include "view/AdjustBetHintPopup.h"

#include <functional>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "kzq/core/Localization.h"
#include "logic/EventMan.h"
#include "logic/TotalBetChangedEvent.h"
#include "view/NodeFactory.h"
#include "view/SlotScene.h"

namespace {

constexpr float kExpX = 235.0f;
constexpr float kExpY = 142.0f;
constexpr float kExpMaxWidth = 70.0f;
// The arrows' pulse, and how long the hint shows before it fades and how long it fades.
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kShowSeconds = 2.0f;
constexpr float kFadeSeconds = 1.0f;

// One cycle lasts 1.5 s: 0.5 s growing to 1.2, 0.5 s held, 0.5 s back to 1.
engine::FiniteTimeAction* pulse() {
    return engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                    engine::DelayTime::create(kPulseSeconds),
                                    engine::ScaleTo::create(kPulseSeconds, 1.0f));
}

void restartPulse(engine::Node* node) {
    // Without the stop a second endless pulse would run beside the first; without the reset the
    // new one would start from a half-grown size.
    node->stopAllActions();
    node->setScale(1.0f);
    node->runAction(engine::RepeatForever::create(pulse()));
}

void setOpacityBelow(engine::Node* node, uint8_t opacity) {
    for (engine::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setOpacityBelow(child, opacity);
    }
}

}  // namespace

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
    kzq::Localization* texts = kzq::Localization::getInstance();
    labelDesc1->setString(texts->getLocalizedString("adjustbethint.desc1"));
    labelDesc2->setString(texts->getLocalizedString("adjustbethint.desc2"));
    expLabel = SlotScene::createExpDigits();
    if (expLabel != nullptr) {
        expLabel->setPosition(kExpX, kExpY);
        addChild(expLabel);
    }
    // The minus arrows pulse first, so the first showInc(true) switches to the plus ones.
    shownUp = false;
    // As shownUp is false here, this call takes the switching branch, which hides all four arrows
    // and then shows the two plus ones.
    showInc(true);
    showExp();
}

void AdjustBetHintPopup::showInc(bool up) {
    if (up != shownUp) {
        shownUp = up;
        for (engine::Sprite* arrow : {spinMinus, spinPlus, bonusMinus, bonusPlus}) {
            arrow->stopAllActions();
            arrow->setScale(1.0f);
            arrow->setVisible(false);
        }
        for (engine::Sprite* arrow : {up ? spinPlus : spinMinus, up ? bonusPlus : bonusMinus}) {
            arrow->setVisible(true);
            restartPulse(arrow);
        }
        // Restarted together with the arrows, so that all of them pulse in step.
        restartPulse(spinExp);
        restartPulse(bonusExp);
    }
    // Done for an unchanged direction too. If a second change came 1.5 s after the first and the
    // old sequence kept running, the hint would vanish at 3 s instead of 4.5 s.
    stopAllActions();
    setOpacity(255);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::FadeTo::create(kFadeSeconds, 0),
                                       engine::CallFunc::create([this] { fadeOutEnd(); })));
}

void AdjustBetHintPopup::showExp() {
    if (expLabel == nullptr) return;
    expLabel->setString(SlotScene::coinText(SlotScene::expSymbolValue(), false));
    // Back to full size first, so that a shorter number doesn't keep an earlier shrink. A width of
    // 140 then gives a scale of 70 / 140 = 0.5.
    expLabel->setScale(1.0f);
    const float width = expLabel->getContentSize().width;
    if (width > kExpMaxWidth) expLabel->setScale(kExpMaxWidth / width);
}

void AdjustBetHintPopup::onTotalBetChanged(kzq::WEvent* event) {
    const auto* change = dynamic_cast<const TotalBetChangedEvent*>(event);
    if (change == nullptr) return;
    showInc(change->increased);
    showExp();
}

void AdjustBetHintPopup::fadeOutEnd() { removeFromParent(); }

void AdjustBetHintPopup::setOpacity(uint8_t opacity) {
    // Kept on the layer too, so a fade starts from what is shown.
    engine::LayerColor::setOpacity(opacity);
    setOpacityBelow(this, opacity);
}

void AdjustBetHintPopup::draw(engine::Renderer&, const engine::AffineTransform&) {}

void AdjustBetHintPopup::onEnterTransitionDidFinish() {
    engine::LayerColor::onEnterTransitionDidFinish();
    if (!isLoaded()) return;  // without its members a bet change has nothing to show
    EventMan::getInstance()->addEventListener(kEventTypeTotalBetChanged, this, &AdjustBetHintPopup::onTotalBetChanged);
}

void AdjustBetHintPopup::onExit() {
    // The listener is registered with a plain this, so it has to go before the hint leaves the
    // stage.
    EventMan::getInstance()->removeAllForListener(this);
    engine::LayerColor::onExit();
}
