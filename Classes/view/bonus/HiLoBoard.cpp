/*
 * Drives the view of a hi-lo game as a chain of timed callbacks. start() or guess() begins a roll,
 * digitMoveRound() runs again after each step, and digitAnimationEnd() then ends the game, opens
 * the buttons or lights the row just won. The game object held by the scene already knows the
 * result when a guess's roll begins; the roll only reveals it. load() must run before start() and
 * reads the scene's game, so the scene must be initialised first.
 */
#include "view/bonus/HiLoBoard.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/ShowUtils.h"
#include "view/ViewBinder.h"
#include "view/bonus/BonusText.h"
#include "view/bonus/HiLoBonusScene.h"

namespace {

constexpr int kLineBreak = 10;
// Seconds of each step of a roll, the first step first.
constexpr float kStepSeconds[HiLoBoard::kRollSteps] = {0.01f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f,
                                                       0.09f, 0.1f,  0.1f,  0.12f, 0.14f, 0.16f, 0.18f, 0.2f,  0.22f,
                                                       0.25f, 0.28f, 0.32f, 0.35f, 0.4f,  0.6f,  1.0f};
// The step whose digit is the one just before the settling one.
constexpr int kStepBeforeLast = 24;
// Digits enter at 227 and leave at 47, each 90 from 137, so a passing digit is halfway, and at its
// brightest, where the last one settles.
constexpr float kStartX = 227.0f;
constexpr float kSettleX = 137.0f;
constexpr float kLeaveX = 47.0f;
constexpr uint8_t kDim = 80;
constexpr uint8_t kTableDim = 120;
constexpr const char* kDigitAtlas = "img/ui/misc/hilo_digit.png";
constexpr int kDigitWidth = 41;
constexpr int kDigitHeight = 48;
constexpr const char* kBeep = "audio/beep.mp3";
constexpr const char* kLoseSound = "audio/bonusgame_lose.mp3";
constexpr const char* kWinSound = "audio/bonusgame_win.wav";
constexpr float kHighlightMove = 0.5f;
constexpr float kRowGrow = 0.8f;
constexpr float kRowShrink = 0.4f;
constexpr float kRowScale = 1.6f;
constexpr const char* kEndKey = "hiloEnd";

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

}  // namespace

HiLoBoard::HiLoBoard(HiLoBonusScene& scene, const HiLoTheme& theme) : scene_(scene), theme_(theme) {}

void HiLoBoard::load(const HiLoMembers& members) {
    members_ = members;
    members_.descLabel->setString(BonusText::format("hilo.rule", {kLineBreak}));
    members_.winTableLabel->setString(BonusText::get("hilo.wintable"));
    members_.higherLabel->setString(BonusText::get("hilo.high"));
    members_.lowerLabel->setString(BonusText::get("hilo.low"));
    for (engine::Label* label : members_.coinLabels) label->setOpacity(kTableDim);
    for (engine::Sprite* icon : members_.coinIcons) icon->setOpacity(kTableDim);
    const HiLoGame& game = scene_.game();
    const std::vector<int32_t>& payouts = game.payouts();
    // Stops at the shorter list, so a label without a payout keeps its text. With a total bet of
    // 100, a payout of 3 shows 300.
    for (size_t k = 0; k < payouts.size() && k < members_.coinLabels.size(); ++k) {
        members_.coinLabels[k]->setString(ShowUtils::showCoin(game.totalBet() * payouts[k], "$", false, 0));
    }
    // The buttons stay closed until the first roll has ended.
    enableChoose(false);
}

void HiLoBoard::start() {
    rollStep_ = 0;
    rolling_ = true;
    digitMoveRound();
    engine::AudioEngine::getInstance()->playBackgroundMusic(theme_.music, true);
}

void HiLoBoard::stop() { engine::AudioEngine::getInstance()->stopBackgroundMusic(); }

void HiLoBoard::enableChoose(bool enabled) {
    members_.higherButton->setEnabled(enabled);
    members_.lowerButton->setEnabled(enabled);
}

void HiLoBoard::guess(bool higher) {
    if (rolling_ || scene_.game().over()) return;
    playEffect(kButtonClickSound);
    enableChoose(false);
    guessedHigher_ = higher;
    // The game must draw before the roll starts: the last step shows its new digit, and the step
    // before that uses guessedHigher_ and the previous digit.
    scene_.guessHighLower(higher);
    rollStep_ = 0;
    rolling_ = true;
    digitMoveRound();
}

void HiLoBoard::createDigit(int value) {
    const std::string text = std::to_string(value);
    // One label serves every roll. It is created at the first step and then only gets new text;
    // later code relies on a null pointer meaning that nothing has been shown yet.
    if (digitLabel_ == nullptr) {
        digitLabel_ = engine::LabelAtlas::create(text, kDigitAtlas, kDigitWidth, kDigitHeight, '0');
        digitLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        scene_.addChild(digitLabel_);
    } else {
        digitLabel_->setString(text);
    }
    digitLabel_->setOpacity(kDim);
}

// Plays step n and queues the next call, so rollStep_ runs from 1 to 26 and the 26th call ends the
// roll. The step times add up to 4.88 s, slowing from 0.01 s to 1 s.
void HiLoBoard::digitMoveRound() {
    const int previous = rollStep_;
    const int n = ++rollStep_;
    // The first step is silent. Later calls cut the running effect before the beep, since steps of
    // 0.01 s would otherwise pile beeps on each other.
    if (previous >= 1) {
        engine::AudioEngine::getInstance()->stopAllEffects();
        playEffect(kBeep);
    }
    if (n > kRollSteps) {
        digitAnimationEnd();
        return;
    }
    const HiLoGame& game = scene_.game();
    const float d = kStepSeconds[n - 1];
    const engine::Vec2 start(kStartX, theme_.digitY);
    engine::FiniteTimeAction* step = nullptr;
    if (n == kRollSteps) {
        createDigit(game.digit());
        digitLabel_->setPosition(start);
        step = engine::Spawn::create(engine::EaseBackOut::create(engine::MoveTo::create(d, {kSettleX, theme_.digitY})),
                                     engine::FadeTo::create(d, 255));
    } else if (n == 1 && digitLabel_ != nullptr) {
        // Every roll after the first starts by moving the settled digit away.
        step = engine::Spawn::create(engine::MoveTo::create(d / 2, {kLeaveX, theme_.digitY}),
                                     engine::FadeTo::create(d / 2, kDim));
    } else {
        int shown = HiLoGame::randomNumber(-1, -1);
        // The last passing digit is put on the wrong side of the previous one, whether the guess
        // was right or not. With 5 before and a guess of higher, it is drawn from kLowestDigit to
        // 4. At the edge of the range no such digit exists, so the draw above stays.
        if (n == kStepBeforeLast) {
            const int before = game.prevDigit();
            if (guessedHigher_ && before > HiLoGame::kLowestDigit) {
                shown = HiLoGame::randomNumber(HiLoGame::kLowestDigit, before - 1);
            } else if (!guessedHigher_ && before < HiLoGame::kHighestDigit) {
                shown = HiLoGame::randomNumber(before + 1, HiLoGame::kHighestDigit);
            }
        }
        createDigit(shown);
        digitLabel_->setPosition(start);
        step = engine::Spawn::create(
            engine::MoveTo::create(d, {kLeaveX, theme_.digitY}),
            engine::Sequence::create(engine::FadeTo::create(d / 2, 255), engine::FadeTo::create(d / 2, kDim)));
    }
    digitLabel_->runAction(engine::Sequence::create(step, engine::CallFunc::create([this] { digitMoveRound(); })));
}

void HiLoBoard::digitAnimationEnd() {
    rolling_ = false;
    const HiLoGame& game = scene_.game();
    // A loss is tested first so that it can never light a row.
    if (game.lost()) {
        delayEndGame();
        playEffect(kLoseSound);
        return;
    }
    const int i = game.guessIndex();
    // A negative index means no guess has been made yet, as after the opening roll, so there is no
    // row to light.
    if (i < 0) {
        enableChoose(true);
        return;
    }
    const size_t row = static_cast<size_t>(i);
    // The highlight moves by the distance between this row and the next: labels at 100 and 130
    // move it by 30. The last row has no next one, so it stays.
    if (i + 1 < HiLoGame::kRows) {
        const float rise = members_.coinLabels[row + 1]->getPosition().y - members_.coinLabels[row]->getPosition().y;
        members_.highlight->runAction(engine::MoveBy::create(kHighlightMove, {0.0f, rise}));
    }
    engine::Sprite* icon = members_.coinIcons[row];
    engine::Label* label = members_.coinLabels[row];
    icon->setOpacity(255);
    label->setOpacity(255);
    label->setSystemFontName("Helvetica-Bold");
    icon->runAction(engine::Sequence::create(engine::ScaleTo::create(kRowGrow, kRowScale),
                                             engine::ScaleTo::create(kRowShrink, 1.0f)));
    // Both sequences take 1.2 s, and only the label's carries the game on. rolling_ is already
    // false during that time, so it is the disabled buttons that hold back the next guess.
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(kRowGrow, kRowScale),
                                              engine::ScaleTo::create(kRowShrink, 1.0f),
                                              engine::CallFunc::create([this] { coinFadeEnd(); })));
    playEffect(kWinSound);
}

void HiLoBoard::coinFadeEnd() {
    // A right guess on the last row also ends the game, so a win can lead to the end as well as a
    // loss.
    if (scene_.game().over()) {
        delayEndGame();
    } else {
        enableChoose(true);
    }
}

void HiLoBoard::delayEndGame() {
    // The win is paid before the wait, so the coins change at once and only the leaving is
    // delayed.
    scene_.setWinCoin(scene_.getBonusCoin());
    scene_.scheduleOnce([this](float) { scene_.endGame(); }, kEndDelay, kEndKey);
}
