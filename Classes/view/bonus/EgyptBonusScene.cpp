/*
 * Connects a scene file's three levels of tiles to a match-two board that plays the game: the
 * constructor registers the bindings, onLoaded() hands the filled members to board_, and each tap
 * goes to board_.openTile().
 */
#include "view/bonus/EgyptBonusScene.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

namespace {

const MatchTwoTheme kTheme = {"img/egypt/bonusgame_symbol2.png", false, true};

}  // namespace

EgyptBonusScene::EgyptBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("title", titleLabel);
    bindMember("desc", descLabel);
    // The three inner vectors must exist before they are indexed and bound below; their sizes
    // differ by level.
    levelButtons.resize(3);
    bindMembers("symbol_1_", levelButtons[0], 12);
    bindMembers("symbol_2_", levelButtons[1], 15);
    bindMembers("symbol_3_", levelButtons[2], 18);
    bindSelector("symbolBtnCallBack", &EgyptBonusScene::symbolBtnCallBack);
}

EgyptBonusScene* EgyptBonusScene::create() { return createNode<EgyptBonusScene>(); }

engine::Layer* EgyptBonusScene::createScene() {
    return EgyptBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void EgyptBonusScene::onLoaded() { board_.load(titleLabel, descLabel, levelButtons); }

void EgyptBonusScene::symbolBtnCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.openTile(sender);
}
