/*
 * Runs a pick game on 36 piece buttons. Loading draws the game and fills the texts; each tap then
 * takes one piece away and shows the multiplier the game returns in its place. popping_ blocks
 * further taps until that number has grown to full size, when openPieceEffectEnd() either reopens
 * the board or starts the wait for endGame(). The win text is written from the events of
 * winDigit_, not by showWin() itself.
 */
#include "view/bonus/JigsawBonusLayer.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SaturatingMath.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusText.h"
#include "view/bonus/logic/BonusBet.h"

namespace {

constexpr const char* kEffectFile = "ccb/JigsawOpenPieceEffect.ccbi";
constexpr const char* kPicture = "jigsaw_bonus_pic.jpg";
constexpr const char* kOpenSound = "audio/jigsaw_open.mp3";
constexpr const char* kValueFont = "Helvetica-Bold";
constexpr float kValueFontSize = 36.0f;
constexpr float kValueStartScale = 0.1f;
constexpr float kValuePop = 0.5f;
constexpr int64_t kCountMs = 1000;
constexpr float kEndDelay = 3.0f;

}  // namespace

JigsawBonusLayer::JigsawBonusLayer() : ViewBinder(this, kClassName) {
    bindMember("frame", frameSprite);
    bindMember("labelDesc", descLabel);
    bindMember("labelLeft", leftLabel);
    bindMember("labelBet", betCaption);
    bindMember("labelMultiply", multiplyCaption);
    bindMember("labelWin", winCaption);
    bindMember("textBet", textBet);
    bindMember("textMultiply", textMultiply);
    bindMember("textWin", textWin);
    bindMembers("pieceBtn", pieceButtons, 36);
    bindSelector("pieceBtnCallBack", &JigsawBonusLayer::pieceBtnCallBack);
}

JigsawBonusLayer* JigsawBonusLayer::create() { return createNode<JigsawBonusLayer>(); }

engine::Layer* JigsawBonusLayer::createScene() {
    return JigsawBonusLayerLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

// The listeners go while the counter still exists; as a member it is destroyed after this body.
JigsawBonusLayer::~JigsawBonusLayer() { winDigit_.removeAllForListener(this); }

void JigsawBonusLayer::onLoaded() {
    // Registered before showWin(false) below, so that an event sent by that first call already
    // reaches the text.
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, &JigsawBonusLayer::onTickShowWin);
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, &JigsawBonusLayer::onTickShowWin);
    const int64_t perLineBet = BonusBet::perLineBet();
    // The game must exist before showLeftPieces() and showWin(), which both read it without a null
    // check.
    game_ = std::make_unique<JigsawGame>(JigsawGame::currentTables(), perLineBet);
    descLabel->setString(BonusText::get("jigsawbonusgame.desc"));
    betCaption->setString(BonusText::get("jigsawbonusgame.bet"));
    multiplyCaption->setString(BonusText::get("jigsawbonusgame.multiply"));
    winCaption->setString(BonusText::get("jigsawbonusgame.win"));
    showLeftPieces();
    textBet->setString(ShowUtils::showCoin(perLineBet, "", false, 0));
    showWin(false);
    const SlotConfig* slot = Game::getInstance()->curSlotConfig;
    // Without a slot configuration the frame just stays without a picture, and loading goes on.
    if (slot != nullptr) {
        engine::Sprite* picture = engine::Sprite::create(slot->getSlotRoot() + kPicture);
        const engine::Size frame = frameSprite->getContentSize();
        picture->setPosition(engine::Vec2(frame.width / 2, frame.height / 2));
        frameSprite->addChild(picture);
    }
    // The stored index starts at 0 although the names start at 1: "pieceBtn1" carries 0 and
    // "pieceBtn36" carries 35.
    for (size_t i = 0; i < pieceButtons.size(); ++i) pieceButtons[i]->setUserInt(static_cast<int>(i));
}

void JigsawBonusLayer::showLeftPieces() {
    leftLabel->setString(BonusText::format("jigsawbonusgame.left", {game_->picksLeft()}));
}

void JigsawBonusLayer::showWin(bool animate) {
    // The sum changes at once and only the win is counted. With a per-line bet of 100 and a sum of
    // 12, the text shows 12 while the counter runs to 1200.
    textMultiply->setString(std::to_string(game_->multiplierSum()));
    if (animate) {
        winDigit_.start(game_->win(), kCountMs);
    } else {
        winDigit_.stop(game_->win());
    }
}

void JigsawBonusLayer::enableButton(bool enabled) {
    for (engine::ControlButton* piece : pieceButtons) {
        // Pieces already taken are null in the list.
        if (piece != nullptr) piece->setEnabled(enabled);
    }
}

void JigsawBonusLayer::pieceBtnCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    auto* piece = dynamic_cast<engine::ControlButton*>(sender);
    if (piece == nullptr || popping_ || game_->over()) return;
    const int index = piece->getUserInt();
    // The number alone is not enough: the entry must be this very button, which rejects a piece
    // already taken and a foreign control carrying a number in range.
    if (index < 0 || static_cast<size_t>(index) >= pieceButtons.size() ||
        pieceButtons[static_cast<size_t>(index)] != piece) {
        return;
    }
    popping_ = true;
    // The position is read before the removal, which may free the piece. Its entry is then cleared
    // before enableButton() walks the list.
    const engine::Vec2 at = piece->getPosition();
    piece->removeFromParent();
    pieceButtons[static_cast<size_t>(index)] = nullptr;
    enableButton(false);
    engine::Node* effect = kzq::SimpleDocRootLoader::loadNode(kEffectFile, nullptr);
    // The effect is only decoration: if its file cannot be loaded, the pick still counts.
    if (effect != nullptr) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(effect)) particles->setAutoRemoveOnFinish(true);
        effect->setPosition(at);
        addChild(effect);
    }
    const int value = game_->pick();
    engine::Label* label = engine::Label::createWithSystemFont(std::to_string(value), kValueFont, kValueFontSize);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    label->setScale(kValueStartScale);
    addChild(label);
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(kValuePop, 1.0f),
                                              engine::CallFunc::create([this] { openPieceEffectEnd(); })));
    // Must follow pick(), which changes the number of picks left.
    showLeftPieces();
    engine::AudioEngine::getInstance()->playEffect(kOpenSound);
}

void JigsawBonusLayer::openPieceEffectEnd() {
    popping_ = false;
    showWin(true);
    // After the last pick the buttons stay disabled through the wait.
    if (!game_->over()) {
        enableButton(true);
        return;
    }
    // The 3 s wait outlasts the 1 s count, so the full win is on show before the game ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(kEndDelay),
                                       engine::CallFunc::create([this] { endGame(); })));
}

void JigsawBonusLayer::endGame() {
    // The flag is set before paying, so a second call cannot add the win again.
    if (ended_) return;
    ended_ = true;
    const int64_t win = game_->win();
    Game* game = Game::getInstance();
    game->setCoins(SaturatingMath::add(game->coins, win));
    LogicMan::getInstance()->endJigsawBonusGame(win);
}

void JigsawBonusLayer::onTickShowWin(kzq::WEvent*) {
    // Reads the counter's current value and not the event, so one handler serves both progress and
    // end.
    textWin->setString(ShowUtils::showCoin(winDigit_.value, "", true, 0));
}
