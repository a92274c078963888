/*
 * Binds the scene file's named members and tap callback to this view, then leaves the play to the
 * board. The constructor registers the names, onLoaded() passes the bound members on, and each tap
 * goes to openSymbol().
 */
#include "view/bonus/PirateBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

namespace {

// Static, because the board keeps a reference to it. Prize texts keep the label's own colour and
// shakes are silent.
const PickTheme kTheme = {"img/pirate/bonusgame_hat.png",
                          "img/pirate/bonusgame_hat2.png",
                          "img/pirate/bonusgame_skull.png",
                          "bonusgame.skull",
                          false,
                          nullptr};

}  // namespace

// The board only stores the reference to this half-built scene.
PirateBonusScene::PirateBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    bindMembers("symbol", symbolButtons, 15);
    // One sprite for each end mark the board lights up.
    bindMembers("skull", markSprites, 2);
    bindSelector("openSymbolCallBack", &PirateBonusScene::openSymbolCallBack);
}

PirateBonusScene* PirateBonusScene::create() { return createNode<PirateBonusScene>(); }

engine::Layer* PirateBonusScene::createScene() {
    return PirateBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void PirateBonusScene::onLoaded() { board_.load(titleLabel, winLabel, symbolButtons, markSprites); }

void PirateBonusScene::openSymbolCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.openSymbol(sender);
}
