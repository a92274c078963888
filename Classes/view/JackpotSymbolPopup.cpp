/*
 * Fills the popup's texts once its members are bound, plays a sound on the first finished
 * entrance, and gives control back to LogicMan when it leaves. The OK button only removes the
 * node; checkDelayedEvent hangs on onExit, so leaving in another way still moves the queue on.
 */
#include "view/JackpotSymbolPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"

namespace {

constexpr size_t kTextBuffer = 1024;
// jackpotDuration counts seconds while the text speaks of hours: 7200 is shown as 2.
constexpr int kSecondsPerHour = 3600;

}  // namespace

JackpotSymbolPopup::JackpotSymbolPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("desc", desc);
    bindMember("labelButton", labelButton);
    bindMember("confirmButton", confirmButton);
    bindSelector("confirmBtnCallBack", &JackpotSymbolPopup::confirmBtnCallBack);
}

JackpotSymbolPopup* JackpotSymbolPopup::create() { return createPopup<JackpotSymbolPopup>(); }

void JackpotSymbolPopup::onLoaded() {
    kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("jackpotpopup.title"));
    // The translator's text takes the one number it is given, nothing else.
    desc->setString(kzq::SafeFormat::format(texts->getLocalizedString("jackpotpopup.desc"),
                                            {ConfigMan::getInstance()->jackpotDuration / kSecondsPerHour},
                                            kTextBuffer));
    labelButton->setString(texts->getLocalizedString("popup.ok"));
}

void JackpotSymbolPopup::onEnterTransitionDidFinish() {
    const bool first = !hasEntered();
    kzq::ModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void JackpotSymbolPopup::onExit() {
    kzq::ModalLayer::onExit();
    // Comes after the base call, so this popup has left before the next queued event is looked
    // for.
    LogicMan::getInstance()->checkDelayedEvent();
}

void JackpotSymbolPopup::confirmBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // Removal runs onExit, and with it checkDelayedEvent, before the click sounds.
    removeFromParent();
    playClick();
}
