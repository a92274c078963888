/*
 * Opens symbols through a chain of callbacks: openSymbol() takes the next prize, the symbol flips,
 * its prize or end mark pulses and floats away, and openSymbolEnd() unlocks the board or reveals
 * the rest and ends the game. Symbols stay disabled throughout the chain, so the game's latest
 * pick is still the one being shown when later steps look it up. A tapped symbol leaves closed_ at
 * once, and its entry in the view's list becomes null when its flip starts. The chain takes 3.3 s:
 * 0.5 flipping, 2 pulsing, 0.8 floating.
 */
#include "view/bonus/PickBoard.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Color3B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/ClientUtils.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusShake.h"
#include "view/bonus/BonusText.h"
#include "view/bonus/ChooseBonusScene.h"

namespace {

// The rule's arguments: a line break, the end marks that end the game, their name.
constexpr int kLineBreak = 10;
constexpr const char* kOpenSound = "audio/bonusgame_open.mp3";
constexpr const char* kLoseSound = "audio/bonusgame_lose.mp3";
constexpr const char* kAddCoinSound = "audio/add_coin.mp3";
constexpr const char* kCoinIcon = "img/ui/misc/coin_small.png";
constexpr const char* kPrizeFont = "Helvetica";
constexpr float kPrizeFontSize = 14.0f;
constexpr float kPrizeTextWidth = 60.0f;
constexpr float kHalfFlip = 0.25f;
constexpr float kPulse = 0.5f;
constexpr float kPulseScale = 1.6f;
constexpr float kFloat = 0.8f;
constexpr float kFloatHeight = 30.0f;
constexpr uint8_t kFloatOpacity = 120;
constexpr int64_t kCountMs = 1000;
constexpr size_t kMostShaken = 3;
constexpr const char* kShakeKey = "pickShake";
constexpr const char* kEndKey = "pickEnd";

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

}  // namespace

PickBoard::PickBoard(ChooseBonusScene& scene, const PickTheme& theme) : scene_(scene), theme_(theme) {}

// The counter is a member, so it still exists while this body runs and can drop its listener here.
PickBoard::~PickBoard() { winDigit_.removeAllForListener(this); }

void PickBoard::load(engine::Label* title, engine::Label* win, std::vector<engine::ControlButton*>& symbolButtons,
                     const std::vector<engine::Sprite*>& markSprites) {
    winLabel_ = win;
    // Points at the view's own vector, which must outlive the board because opened entries are
    // nulled in place; the mark sprites' list is copied instead.
    symbolButtons_ = &symbolButtons;
    markSprites_ = markSprites;
    title->setString(
        BonusText::format("choose.rule", {kLineBreak, PickGame::kEndMarks, BonusText::get(theme_.endMarkTextKey)}));
    winLabel_->setString("$0");
    closed_.clear();
    for (size_t i = 0; i < symbolButtons.size(); ++i) {
        // The index is the symbol's place in the vector, and playSymbolAnim() uses it to reach the
        // entry.
        symbolButtons[i]->setUserInt(static_cast<int>(i));
        closed_.push_back(symbolButtons[i]);
    }
    // Progress and end share one handler, so the label also gets the final amount.
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, &PickBoard::onTickShowWin);
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, &PickBoard::onTickShowWin);
    scene_.schedule([this](float dt) { randomShakeSymbol(dt); }, kShakeInterval, kShakeKey);
}

void PickBoard::openSymbol(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    const auto closed = std::find(closed_.begin(), closed_.end(), button);
    // A symbol counts as closed only while it is in closed_, so a second tap on the same one is
    // ignored.
    if (button == nullptr || closed == closed_.end() || scene_.game().over()) return;
    const int index = button->getUserInt();
    // Removed before the flip takes the button off the scene, so the shake timer no longer reaches
    // it.
    closed_.erase(closed);
    PickGame& game = scene_.game();
    const int64_t prize = game.pick();
    enableChoose(false);
    // Passes the total so far, not this prize alone. The win is set at the tap, while the label
    // catches up only after the animation.
    if (prize != 0) scene_.setWinCoin(game.totalWin());
    playSymbolAnim(index, prize, true);
    playEffect(kOpenSound);
}

void PickBoard::enableChoose(bool enabled) {
    for (engine::ControlButton* button : *symbolButtons_) {
        if (button != nullptr) button->setEnabled(enabled);
    }
}

engine::Label* PickBoard::prizeLabel(int64_t prize, const char* prefix) const {
    engine::Label* label =
        engine::Label::createWithSystemFont(ShowUtils::showCoin(prize, prefix, false, 0), kPrizeFont, kPrizeFontSize);
    if (theme_.blackPrizeText) label->setColor(engine::Color3B(0, 0, 0));
    return label;
}

// Swaps the button for two sprites, a cover that narrows to nothing and a face that then widens.
// User data links the chain: the cover points to its face, and a chosen face points to the prize
// or mark to pulse.
void PickBoard::playSymbolAnim(int index, int64_t prize, bool chosen) {
    // A reference to the entry, so nulling it below makes enableChoose() and openSymbolEnd() pass
    // over this symbol.
    engine::ControlButton*& button = (*symbolButtons_)[static_cast<size_t>(index)];
    const engine::Vec2 at = button->getPosition();
    button->removeFromParent();
    button = nullptr;
    engine::Sprite* cover = engine::Sprite::create(theme_.closedImage);
    engine::Sprite* face = engine::Sprite::create(theme_.openedImage);
    cover->setPosition(at);
    face->setPosition(at);
    // Hidden edge-on until the cover has turned away.
    face->setScaleX(0.0f);
    scene_.addChild(cover);
    scene_.addChild(face);
    const engine::Size size = face->getContentSize();
    engine::Node* shown = nullptr;
    if (prize != 0) {
        engine::Sprite* coin = engine::Sprite::create(kCoinIcon);
        coin->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 8));
        face->addChild(coin);
        engine::Label* label = prizeLabel(prize, "$");
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 8));
        kzq::ClientUtils::adjustFontSize(label, kPrizeTextWidth, kPrizeFontSize);
        face->addChild(label);
        shown = label;
    } else {
        engine::Sprite* mark = engine::Sprite::create(theme_.endMarkImage);
        mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        face->addChild(mark);
        shown = mark;
    }
    cover->setUserData(face);
    // Left unset for symbols revealed at the end, which stops symbolFlipInEnd() from pulsing them
    // or reporting another opening.
    if (chosen) face->setUserData(shown);
    cover->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kHalfFlip, 0.0f, 1.0f),
                                 engine::CallFuncN::create([this](engine::Node* n) { symbolFlipOutEnd(n); })));
}

void PickBoard::symbolFlipOutEnd(engine::Node* cover) {
    // Fetched before the cover, which holds the only link to it, is removed.
    auto* face = static_cast<engine::Node*>(cover->getUserData());
    cover->removeFromParent();
    face->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kHalfFlip, 1.0f, 1.0f),
                                 engine::CallFuncN::create([this](engine::Node* n) { symbolFlipInEnd(n); })));
}

void PickBoard::symbolFlipInEnd(engine::Node* face) {
    auto* shown = static_cast<engine::Node*>(face->getUserData());
    // A symbol opened at the end of the game only shows itself.
    if (shown == nullptr) return;
    const PickGame& game = scene_.game();
    // An entry of 0 is an end mark, so the losing sound waits until the mark is in view.
    if (game.prizes()[static_cast<size_t>(game.pickIndex())] == 0) playEffect(kLoseSound);
    engine::Sequence* pulse =
        engine::Sequence::create(engine::ScaleTo::create(kPulse, kPulseScale), engine::ScaleTo::create(kPulse, 1.0f));
    shown->runAction(engine::Sequence::create(
        engine::Repeat::create(pulse, 2), engine::CallFuncN::create([this](engine::Node* n) { symbolScaleEnd(n); })));
}

void PickBoard::symbolScaleEnd(engine::Node* node) {
    const PickGame& game = scene_.game();
    const int64_t prize = game.prizes()[static_cast<size_t>(game.pickIndex())];
    // The pulsing node sits inside the face, so its anchor is taken to world space and then into
    // the scene's, where the floating copy is added.
    const engine::Vec2 at = scene_.convertToNodeSpace(node->convertToWorldSpaceAR(engine::Vec2(0, 0)));
    engine::Node* floating = nullptr;
    if (prize == 0) {
        floating = engine::Sprite::create(theme_.endMarkImage);
    } else {
        floating = prizeLabel(prize, "+");
    }
    floating->setPosition(at);
    scene_.addChild(floating);
    // Captured by value, so the callback need not look the prize up again.
    const bool endMark = prize == 0;
    floating->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kFloat, engine::Vec2(0, kFloatHeight)),
                                                       engine::FadeTo::create(kFloat, kFloatOpacity)),
                                 engine::CallFuncN::create([this, endMark](engine::Node* n) {
                                     if (endMark) {
                                         markMoveEnd(n);
                                     } else {
                                         digitMoveEnd(n);
                                     }
                                 })));
}

void PickBoard::markMoveEnd(engine::Node* node) {
    node->removeFromParent();
    const int found = scene_.game().zerosFound();
    // The first mark found lights sprite 0, the second sprite 1; a count outside the list lights
    // none.
    if (found >= 1 && static_cast<size_t>(found) <= markSprites_.size()) {
        markSprites_[static_cast<size_t>(found - 1)]->setOpacity(255);
    }
    openSymbolEnd();
}

void PickBoard::digitMoveEnd(engine::Node* node) {
    node->removeFromParent();
    // Counts up to the new total in 1 s. The board unlocks at once, but the next opening needs 3.3
    // s to get here, so this count has time to finish.
    winDigit_.start(scene_.game().totalWin(), kCountMs);
    openSymbolEnd();
    playEffect(kAddCoinSound);
}

void PickBoard::openSymbolEnd() {
    PickGame& game = scene_.game();
    if (!game.over()) {
        enableChoose(true);
        return;
    }
    // Stopped before the reveal, because closed_ still lists the buttons that playSymbolAnim() is
    // about to remove.
    scene_.unschedule(kShakeKey);
    std::vector<int> left;
    for (size_t i = 0; i < symbolButtons_->size(); ++i) {
        if ((*symbolButtons_)[i] != nullptr) left.push_back(static_cast<int>(i));
    }
    // The positions are shuffled, so the unrevealed entries land on random symbols rather than in
    // board order.
    game.shuffler().shuffle(left);
    const std::vector<int64_t> rest = game.unrevealed();
    // Stops at the shorter list. With 15 symbols and 6 tapped, 9 are left to turn over, provided
    // as many entries remain.
    for (size_t i = 0; i < left.size() && i < rest.size(); ++i) playSymbolAnim(left[i], rest[i], false);
    // The reveal flips take 0.5 s of this 4 s delay, which leaves 3.5 s to look at them.
    scene_.scheduleOnce([this](float) { scene_.endGame(); }, kEndDelay, kEndKey);
}

void PickBoard::randomShakeSymbol(float) {
    // enableChoose() switches the symbols together, so the first one tells whether the board is
    // waiting for a tap; nothing rocks during an opening.
    if (closed_.empty() || !closed_.front()->isEnabled()) return;
    for (const size_t i : BonusShake::pickSome(closed_.size(), kMostShaken)) BonusShake::rock(closed_[i]);
    if (theme_.shakeSound != nullptr) playEffect(theme_.shakeSound);
}

void PickBoard::onTickShowWin(kzq::WEvent*) {
    // Reads the counter's current value; the event itself is not needed.
    winLabel_->setString(ShowUtils::showCoin(winDigit_.value, "$", false, 0));
}
