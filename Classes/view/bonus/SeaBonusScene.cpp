/*
 * Binds the nodes of the scene file to members by name and leaves the play to a shared match-two
 * board. The board gets the labels and buttons in onLoaded, so taps count only after a complete
 * load.
 */
#include "view/bonus/SeaBonusScene.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

namespace {

const MatchTwoTheme kTheme = {"img/sea/bonusgame_shell2.png", true, false};

}  // namespace

SeaBonusScene::SeaBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("title", titleLabel);
    bindMember("desc", descLabel);
    // Sized first, because the binds below need the three rows to exist; 12, 15 and 18 equal
    // MatchTwoGame::kTiles.
    levelButtons.resize(3);
    bindMembers("symbol_1_", levelButtons[0], 12);
    bindMembers("symbol_2_", levelButtons[1], 15);
    bindMembers("symbol_3_", levelButtons[2], 18);
    bindSelector("symbolBtnCallBack", &SeaBonusScene::symbolBtnCallBack);
}

SeaBonusScene* SeaBonusScene::create() { return createNode<SeaBonusScene>(); }

engine::Layer* SeaBonusScene::createScene() {
    return SeaBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void SeaBonusScene::onLoaded() { board_.load(titleLabel, descLabel, levelButtons); }

void SeaBonusScene::symbolBtnCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.openTile(sender);
}
