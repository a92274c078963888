/*
 * Connects a scene file's labels, coins and buttons to a higher-or-lower board that plays the
 * game. The constructor registers the bindings and onLoaded() hands the filled members to board_.
 * Play starts when the entering transition ends and stops on exit, and the two buttons differ only
 * in the flag they pass to board_.guess().
 */
#include "view/bonus/ForestBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

namespace {

const HiLoTheme kTheme = {255.0f, "audio/forest_bonusgame_bg.mp3"};

}  // namespace

ForestBonusScene::ForestBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("labelDesc", descLabel);
    bindMember("labelWinTable", winTableLabel);
    bindMember("labelHigher", higherLabel);
    bindMember("labelLower", lowerLabel);
    bindMembers("coin", coinLabels, 12);
    bindMembers("coinIcon", coinIcons, 12);
    bindMember("highlight", highlight);
    bindMember("higherBtn", higherButton);
    bindMember("lowerBtn", lowerButton);
    bindSelector("higherBtnCallBack", &ForestBonusScene::higherBtnCallBack);
    bindSelector("lowerBtnCallBack", &ForestBonusScene::lowerBtnCallBack);
}

ForestBonusScene* ForestBonusScene::create() { return createNode<ForestBonusScene>(); }

engine::Layer* ForestBonusScene::createScene() {
    return ForestBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void ForestBonusScene::onLoaded() {
    board_.load({descLabel, winTableLabel, higherLabel, lowerLabel, coinLabels, coinIcons, highlight, higherButton,
                 lowerButton});
}

void ForestBonusScene::onEnterTransitionDidFinish() {
    HiLoBonusScene::onEnterTransitionDidFinish();
    // The base class is told of the transition in any case; only the board's start depends on a
    // complete load.
    if (!isLoaded()) return;
    board_.start();
}

void ForestBonusScene::onExit() {
    // The board stops before the layer itself exits. This also runs when start() was skipped, so
    // stop() has to cope with a board that never started.
    board_.stop();
    HiLoBonusScene::onExit();
}

void ForestBonusScene::higherBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.guess(true);
}

void ForestBonusScene::lowerBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.guess(false);
}
