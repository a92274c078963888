/*
 * Binds the banner, plays its sound on the first finished entrance, and announces the close from
 * onExit, before the base class takes the node out.
 */
#include "view/JackpotPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Sprite.h"
#include "view/NodeFactory.h"
#include "view/ViewEvents.h"

JackpotPopup::JackpotPopup() : ViewBinder(this, kClassName) { bindMember("jackpotSprite", jackpotSprite); }

JackpotPopup* JackpotPopup::create() { return createPopup<JackpotPopup>(); }

engine::Node* JackpotPopup::getAnimNode() { return jackpotSprite; }

void JackpotPopup::onEnterTransitionDidFinish() {
    // Read before the base call, so it tells the state before this entrance.
    const bool first = !hasEntered();
    kzq::FlashModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void JackpotPopup::onExit() {
    dispatchEvent(kEventTypeClose);
    kzq::FlashModalLayer::onExit();
}
