/*
 * Connects a scene file's nodes and tap selector to a pick board that plays the whole game: the
 * constructor registers the bindings, onLoaded() passes the filled members to board_, and each tap
 * on a symbol goes to board_.openSymbol().
 */
#include "view/bonus/ChristmasBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

namespace {

const PickTheme kTheme = {"img/christmas/bonusgame_symbol1.png",
                          "img/christmas/bonusgame_symbol2.png",
                          "img/christmas/bonusgame_bomb.png",
                          "bonusgame.bomb",
                          true,
                          "audio/christmas_bonusgame_ring.mp3"};

}  // namespace

// board_ receives *this while every bound member is still unset, so the nodes reach it later,
// through load().
ChristmasBonusScene::ChristmasBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    bindMembers("bomb", markSprites, 2);
    bindSelector("openSymbolCallBack", &ChristmasBonusScene::openSymbolCallBack);
}

ChristmasBonusScene* ChristmasBonusScene::create() { return createNode<ChristmasBonusScene>(); }

engine::Layer* ChristmasBonusScene::createScene() {
    return ChristmasBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

// Runs after the binder has filled the members; the board has no nodes to work on before this.
void ChristmasBonusScene::onLoaded() { board_.load(titleLabel, winLabel, symbolButtons, markSprites); }

void ChristmasBonusScene::openSymbolCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.openSymbol(sender);
}
