/*
 * Connects the scene file's labels, symbols and end marks to a PickBoard, which plays the game
 * with the theme given here. The constructor registers the names to bind, onLoaded() passes the
 * bound members on, and from then on a tap goes straight to the board.
 */
#include "view/bonus/HallowmasBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

namespace {

const PickTheme kTheme = {"img/hallowmas/bonusgame_icon.png",
                          "img/hallowmas/bonusgame_icon2.png",
                          "img/hallowmas/bonusgame_skull.png",
                          "bonusgame.skull",
                          false,
                          nullptr};

}  // namespace

HallowmasBonusScene::HallowmasBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    bindMembers("skull", markSprites, 2);
    bindSelector("openSymbolCallBack", &HallowmasBonusScene::openSymbolCallBack);
}

HallowmasBonusScene* HallowmasBonusScene::create() { return createNode<HallowmasBonusScene>(); }

engine::Layer* HallowmasBonusScene::createScene() {
    return HallowmasBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

// The board gets the members here because they are still null in the constructor.
void HallowmasBonusScene::onLoaded() { board_.load(titleLabel, winLabel, symbolButtons, markSprites); }

void HallowmasBonusScene::openSymbolCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    // The sender alone tells which symbol was tapped; the event type is not used.
    board_.openSymbol(sender);
}
