#include "view/JackpotPopup.h"

#include "engine/nodes/Sprite.h"
#include "view/NodeFactory.h"

JackpotPopup::JackpotPopup() : ViewBinder(this, kClassName) { bindMember("jackpotSprite", jackpotSprite); }

JackpotPopup* JackpotPopup::create() { return createPopup<JackpotPopup>(); }

engine::Node* JackpotPopup::getAnimNode() { return jackpotSprite; }
