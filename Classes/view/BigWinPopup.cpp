/*
 * Ties the shared flash popup to the big-win banner, its sound and the queue of results waiting
 * behind it.
 */
#include "view/BigWinPopup.h"

#include "engine/AudioEngine.h"
#include "engine/nodes/Sprite.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"

BigWinPopup::BigWinPopup() : ViewBinder(this, kClassName) { bindMember("bigwinSprite", bigwinSprite); }

BigWinPopup* BigWinPopup::create() { return createPopup<BigWinPopup>(); }

engine::Node* BigWinPopup::getAnimNode() { return bigwinSprite; }

void BigWinPopup::onEnterTransitionDidFinish() {
    // Read before the base class handles the entrance, so that the sound belongs to the first one.
    const bool first = !hasEntered();
    kzq::FlashModalLayer::onEnterTransitionDidFinish();
    if (first) engine::AudioEngine::getInstance()->playEffect(kSound);
}

void BigWinPopup::onExit() {
    LogicMan::getInstance()->checkDelayedEvent();
    kzq::FlashModalLayer::onExit();
}
