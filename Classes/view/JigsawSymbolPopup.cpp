/*
 * Fills the popup's texts and the current machine's jigsaw symbol once its members are bound, and
 * plays a sound on the first finished entrance. The OK button removes the node, and the resulting
 * onExit dispatches the close event on the popup itself, so an opener has to listen on this
 * object.
 */
#include "view/JigsawSymbolPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/Game.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/ViewEvents.h"

namespace {

constexpr size_t kTextBuffer = 1024;

}  // namespace

JigsawSymbolPopup::JigsawSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("symbol", symbol);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &JigsawSymbolPopup::confirmBtnCallBack);
}

JigsawSymbolPopup* JigsawSymbolPopup::create() { return createPopup<JigsawSymbolPopup>(); }

void JigsawSymbolPopup::onLoaded() {
    kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("jigsawpopup.title"));
    // The translator's text takes the one number it is given, nothing else.
    desc->setString(
        kzq::SafeFormat::format(texts->getLocalizedString("jigsawpopup.desc"), {Game::kJigsawPieces}, kTextBuffer));
    labelButton->setString(texts->getLocalizedString("popup.ok"));
    // With no current machine the symbol keeps the picture the scene file gave it.
    if (const SlotConfig* slot = Game::getInstance()->curSlotConfig)
        symbol->setTexture(slot->getSymbolImage(kSymbolJigsaw));
}

void JigsawSymbolPopup::onEnterTransitionDidFinish() {
    // Taken before the base call, so a later re-entry stays silent.
    const bool first = !hasEntered();
    kzq::ModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void JigsawSymbolPopup::onExit() {
    kzq::ModalLayer::onExit();
    // Listeners hear of the close after the base class has handled the exit; JackpotPopup
    // dispatches before it.
    dispatchEvent(kEventTypeClose);
}

void JigsawSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // Removal runs onExit, so the close event goes out before the click.
    removeFromParent();
    playClick();
}
