#include "view/BigWinPopup.h"

#include "engine/nodes/Sprite.h"
#include "view/NodeFactory.h"

BigWinPopup::BigWinPopup() : ViewBinder(this, kClassName) { bindMember("bigwinSprite", bigwinSprite); }

BigWinPopup* BigWinPopup::create() { return createPopup<BigWinPopup>(); }

engine::Node* BigWinPopup::getAnimNode() { return bigwinSprite; }
