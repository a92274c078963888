/*
 * Explains the flame symbol of the current slot, with its picture and its duration in minutes.
 * onLoaded fills the view, the first entry plays a sound, and the confirm button removes the
 * popup. Leaving the stage by any route then lets LogicMan check for a delayed event.
 */
#include "view/FlameSymbolPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"

namespace {

constexpr size_t kTextBuffer = 1024;
// The division by this is between whole numbers and drops the rest: a flameDuration of 150 shows
// as 2 minutes.
constexpr int kSecondsPerMinute = 60;

}  // namespace

FlameSymbolPopup::FlameSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("symbol", symbol);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &FlameSymbolPopup::confirmBtnCallBack);
}

FlameSymbolPopup* FlameSymbolPopup::create() { return createPopup<FlameSymbolPopup>(); }

void FlameSymbolPopup::onLoaded() {
    kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("flamepopup.title"));
    // The translator's text takes the one number it is given, nothing else.
    desc->setString(kzq::SafeFormat::format(texts->getLocalizedString("flamepopup.desc"),
                                            {ConfigMan::getInstance()->flameDuration / kSecondsPerMinute},
                                            kTextBuffer));
    labelButton->setString(texts->getLocalizedString("popup.ok"));
    // With no current slot the symbol keeps the picture it has from the scene file.
    if (const SlotConfig* slot = Game::getInstance()->curSlotConfig)
        symbol->setTexture(slot->getSymbolImage(kSymbolFlame));
}

void FlameSymbolPopup::onEnterTransitionDidFinish() {
    // Asked before the base handler runs, so the answer describes the time before this entry; a
    // later entry then plays no sound.
    const bool first = !hasEntered();
    kzq::ModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void FlameSymbolPopup::onExit() {
    kzq::ModalLayer::onExit();
    // Placed in onExit and not in the button's callback, so it also runs when the popup is removed
    // in another way.
    LogicMan::getInstance()->checkDelayedEvent();
}

void FlameSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
