/*
 * Adds a title, a message and a sound to the shared flash popup, and reports its departure to
 * whoever opened it.
 */
#include "view/CongraPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"
#include "view/ViewEvents.h"

CongraPopup::CongraPopup() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("content", content);
}

CongraPopup* CongraPopup::create() { return createPopup<CongraPopup>(); }

void CongraPopup::setParam(const std::string& titleText, const std::string& contentText) {
    title->setString(titleText);
    content->setString(contentText);
}

void CongraPopup::onEnterTransitionDidFinish() {
    // Taken before the base call, so a later entrance stays silent.
    const bool first = !hasEntered();
    kzq::FlashModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void CongraPopup::onExit() {
    kzq::FlashModalLayer::onExit();
    // Sent last, so the popup has left the stage when its opener reacts.
    dispatchEvent(kEventTypeClose);
}
