/*
 * Connects the magic machine's scene file to a HiLoBoard, which runs the rolls and the guesses.
 * The bound members go to the board once loaded, the end of the entering transition starts it, and
 * the two buttons pass on a guess of higher or lower.
 */
#include "view/bonus/MagicBonusScene.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

namespace {

// The board keeps a reference to this theme, so it must outlive every scene.
const HiLoTheme kTheme = {240.0f, "audio/magic_bonusgame_bg.mp3"};

}  // namespace

MagicBonusScene::MagicBonusScene() : ViewBinder(this, kClassName), board_(*this, kTheme) {
    bindMember("labelDesc", descLabel);
    bindMember("labelWinTable", winTableLabel);
    bindMember("labelHigher", higherLabel);
    bindMember("labelLower", lowerLabel);
    // The board uses one row index for both lists, so label and icon must match by number.
    bindMembers("coin", coinLabels, 12);
    bindMembers("coinIcon", coinIcons, 12);
    bindMember("highlight", highlight);
    bindMember("higherBtn", higherButton);
    bindMember("lowerBtn", lowerButton);
    bindSelector("higherBtnCallBack", &MagicBonusScene::higherBtnCallBack);
    bindSelector("lowerBtnCallBack", &MagicBonusScene::lowerBtnCallBack);
}

MagicBonusScene* MagicBonusScene::create() { return createNode<MagicBonusScene>(); }

engine::Layer* MagicBonusScene::createScene() {
    return MagicBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

void MagicBonusScene::onLoaded() {
    // The values fill HiLoMembers in its declared order; two labels swapped here would still
    // compile.
    board_.load({descLabel, winTableLabel, higherLabel, lowerLabel, coinLabels, coinIcons, highlight, higherButton,
                 lowerButton});
}

void MagicBonusScene::onEnterTransitionDidFinish() {
    HiLoBonusScene::onEnterTransitionDidFinish();
    if (!isLoaded()) return;
    board_.start();
}

void MagicBonusScene::onExit() {
    // Needs no loaded check, as stop() touches no bound member.
    board_.stop();
    HiLoBonusScene::onExit();
}

void MagicBonusScene::higherBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.guess(true);
}

void MagicBonusScene::lowerBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    board_.guess(false);
}
