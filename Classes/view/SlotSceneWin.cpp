// The slot scene's win presentation: the win counter, the experience symbols
// and icons, the coin fountain and the win sound, and the blink stages that show
// the winning lines, the bonus lines and the scatters. Every stage's actions run
// on the line pictures or in the frame and effect layers, which the next spin
// stops and empties, so no stage goes on into another spin.
#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintBy.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/reader/TimelineManager.h"
#include "engine/textures/Animation.h"
#include "kzq/core/Random.h"
#include "kzq/ui/AnimationMan.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "view/BigWinPopup.h"
#include "view/ExpNode.h"
#include "view/SlotGeometry.h"
#include "view/SlotScene.h"

namespace {

// The win counter counts this long, milliseconds.
constexpr int64_t kCountMs = 1000;
// A losing free spin rests this long before the next one, seconds.
constexpr float kLosingFreeSpinPause = 2.0f;

// One blink cycle: fade to kBlinkLow and back, then a pause shown and one hidden.
constexpr float kBlinkFadeSeconds = 0.3f;
constexpr uint8_t kBlinkLow = 128;
// One cycle takes 0.3 + 0.3 + 0.2 + 0.2 = 1.0 second, so the cycle counts below can be read as
// seconds.
constexpr float kBlinkPauseSeconds = 0.2f;
// Cycles of the line and frame blinks.
constexpr int kLineBlinks = 2;
// 1000 cycles are about 17 minutes, far longer than the bonus effects take. The end of the bonus
// stage clears this blink; it is not meant to run out.
constexpr int kBonusBlinks = 1000;

// The effects: a frame animation pass, the flip, the turning overlay, the tint.
constexpr float kAnimPassSeconds = 2.0f;
constexpr float kFlipSeconds = 0.5f;
constexpr float kFlipScale = 1.2f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kTintSeconds = 0.5f;
constexpr int16_t kTintDarken = 150;
// Two passes of a finite effect come before its callback: the frame animation takes 2 x 2.0 = 4
// seconds, while the flip, the turn and the tint take 2 x 1.0 = 2 seconds each.
constexpr unsigned int kFiniteEffectRepeats = 2;

// Experience digits on an experience symbol.
constexpr const char* kExpDigits = "img/ui/levelup/level_digit.png";
constexpr int kExpDigitWidth = 29;
constexpr int kExpDigitHeight = 34;

// The experience icons: image, scale, spread, target, cap.
constexpr const char* kExpIcon = "img/ui/lobby/exp.png";
constexpr float kExpIconScale = 0.5f;
constexpr float kExpIconSpread = 30.0f;
// The count in showFlyExp is 2 * a + 2, so the cap is reached when a is 29, at a bet level times
// line count of 561.
constexpr int kMaxExpIcons = 60;
// A flight: the path's time and the pause between two sprites.
constexpr float kFlightSeconds = 1.0f;
// With the full 60 icons the last one leaves after 59 x 0.02 = 1.18 seconds and lands a second
// later.
constexpr float kFlightStagger = 0.02f;
constexpr float kLevelNodeX = 400.0f;
constexpr float kLevelNodeY = 300.0f;

// The coin fountain.
constexpr const char* kFountainCoin = "ccb/SpinCoinAnim.ccbi";
constexpr const char* kFountainTimeline = "CoinVerticalFall";
constexpr int kFountainCoins = 10;
constexpr float kFountainStagger = 0.1f;
constexpr float kFountainSideStep = 40.0f;
constexpr float kFountainSeconds = 1.2f;

constexpr const char* kWinSounds[] = {"audio/spin_win1.mp3", "audio/spin_win2.mp3", "audio/spin_win3.mp3",
                                      "audio/spin_win4.mp3"};
constexpr const char* kSoundExpSymbols = "audio/diamond_appear.mp3";

// The callback goes into the sequence without a check, so callers with nothing to run pass an
// empty lambda rather than an empty function.
engine::FiniteTimeAction* twiceThen(engine::FiniteTimeAction* step, const std::function<void()>& done) {
    return engine::Sequence::create(engine::Repeat::create(step, kFiniteEffectRepeats), engine::CallFunc::create(done));
}

}  // namespace

// ---- experience symbols -----------------------------------------------------------------------

int64_t SlotScene::expSymbolValue() {
    const Game* game = Game::getInstance();
    // No bet chosen yet (no machine entered): nothing to give.
    if (game->betLevel < 1) return 0;
    // The cast comes first so that the whole product is computed in 64 bits, and the division
    // comes last so that the fraction is dropped only once. With 3 percent, a bet of 10 and 5
    // lines this gives 150 / 100 = 1; dividing 3 by 100 first would give 0.
    return static_cast<int64_t>(ConfigMan::getInstance()->getExpSymbolPercent(game->level)) *
           BetConfig::getBet(game->betLevel) * game->betLineCount / 100;
}

engine::LabelAtlas* SlotScene::createExpDigits() {
    engine::LabelAtlas* digits = engine::LabelAtlas::create("", kExpDigits, kExpDigitWidth, kExpDigitHeight, '0');
    // The centred anchor keeps the number in the middle of the symbol when updateExpLabel changes
    // its length or shrinks it.
    if (digits != nullptr) digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return digits;
}

// The digits have to be the sprite's first child, because updateExpLabel looks only at the front
// one. They are also added before that call, which would otherwise find no label and leave the
// text empty.
void SlotScene::addExpLabel(engine::Sprite* sprite) const {
    engine::LabelAtlas* digits = createExpDigits();
    if (digits == nullptr) return;
    const engine::Size& size = sprite->getContentSize();
    digits->setPosition(size.width / 2 - 2, size.height / 2 + 5);
    sprite->addChild(digits);
    updateExpLabel(sprite);
}

// Refreshes the number on a symbol that already carries a label. A sprite without children, or
// whose first child is not a digit label, is left as it is.
void SlotScene::updateExpLabel(engine::Sprite* sprite) const {
    if (sprite->getChildren().empty()) return;
    auto* digits = dynamic_cast<engine::LabelAtlas*>(sprite->getChildren().front());
    if (digits == nullptr) return;
    digits->setString(coinText(expSymbolValue(), false));
    // The scale goes back to 1 first, so a short number that follows a long one returns to full
    // size. A label 174 wide on a sprite 120 wide then gets 120 / 174, about 0.69.
    digits->setScale(1.0f);
    const float width = digits->getContentSize().width;
    const float room = sprite->getContentSize().width;
    if (width > room && width > 0) digits->setScale(room / width);
}

// ---- the results ------------------------------------------------------------------------------

void SlotScene::onShowBetResults(kzq::WEvent*) { showBetResults(); }

// A negative amount asks for the current round's total: the free-spin sum comes first, then the
// flame sum, then the plain win. Zero is a real amount and is shown as such, which is why callers
// pass -1 for the automatic choice.
void SlotScene::showWin(bool animate, int64_t amount) {
    if (amount < 0) {
        const Game* game = Game::getInstance();
        amount = isInFreeSpin() ? game->freeSpinWinCoins : game->flameMode ? game->flameWinCoins : game->winCoins;
    }
    if (animate) {
        winCounter_.start(amount, kCountMs);
    } else {
        winCounter_.stop(amount);
    }
}

void SlotScene::playWinSound() const { playEffect(kWinSounds[kzq::Random::i32RandomUniform(3)]); }

void SlotScene::showBetResults() {
    // A flame meter completed by this spin has shown its win already.
    if (!winShownByFlame_) {
        showWin(true, -1);
        showExpSymbol();
        if (Game::getInstance()->winMultiple > 0) {
            showCoinFountain();
            playWinSound();
        }
    }
    // The follow-up is set and spin is disabled before the stages start. With nothing to animate
    // the stages can run through to the round end within this call, and that may enable spin
    // again; disabling it afterwards would lock the buttons.
    afterBonusStage_ = &SlotScene::showBonusWelcome;
    enableSpin(false);
    showRoundBlinkStage();
}

void SlotScene::onBigWin(kzq::WEvent*) {
    LogicMan::getInstance()->onBigWin();
    // The popup asks for the next event when it leaves; without it the queue goes on at once.
    if (!addPopup(BigWinPopupLoader::getInstance()->loadNode(BigWinPopup::kSceneFile, nullptr))) {
        LogicMan::getInstance()->checkDelayedEvent();
    }
}

// ---- blinking and effects ---------------------------------------------------------------------

void SlotScene::blinkSprite(engine::Node* sprite, int times, const std::function<void()>& callback) {
    // Each cycle starts with Show because the one before it ended with Hide. A finite blink
    // therefore leaves its sprite hidden, and whoever needs the symbol afterwards has to make it
    // visible again in the callback.
    engine::FiniteTimeAction* cycle = engine::Sequence::create(
        engine::Show::create(), engine::FadeTo::create(kBlinkFadeSeconds, kBlinkLow),
        engine::FadeTo::create(kBlinkFadeSeconds, 255), engine::DelayTime::create(kBlinkPauseSeconds),
        engine::Hide::create(), engine::DelayTime::create(kBlinkPauseSeconds));
    // Zero or fewer times means blinking until the action is stopped. The callback is dropped in
    // that case, since an endless action has no end to report.
    if (times <= 0) {
        sprite->runAction(engine::RepeatForever::create(cycle));
        return;
    }
    engine::FiniteTimeAction* blinks = engine::Repeat::create(cycle, static_cast<unsigned int>(times));
    if (callback) {
        sprite->runAction(engine::Sequence::create(blinks, engine::CallFunc::create(callback)));
    } else {
        sprite->runAction(blinks);
    }
}

// The sign of the id is ignored for the lookup. The result is 0 both for an unknown symbol and for
// one configured without an effect, and the stages treat 0 as nothing to play.
int SlotScene::effectTypeOf(int symbolId) const {
    const auto found = slot_->symbols.find(std::abs(symbolId));
    return found != slot_->symbols.end() ? found->second.effectType : 0;
}

// Puts a copy of the symbol into the effect layer and hides the ring's own sprite beneath it. The
// ring sprite is hidden only once the copy exists, so a missing image leaves the symbol on screen.
// Removing the copy does not bring the ring sprite back: the caller must do that when its stage
// ends, or the cell stays empty.
engine::Sprite* SlotScene::coverWithEffectSprite(engine::Sprite* ringSprite, int symbolId) {
    engine::Sprite* effect = engine::Sprite::create(slot_->getSymbolImage(std::abs(symbolId)));
    if (effect == nullptr) return nullptr;
    effect->setPosition(ringSprite->getPosition());
    effectLayer_->addChild(effect);
    ringSprite->setVisible(false);
    return effect;
}

// The symbol's effect type picks the animation and the place decides how long it lasts. For
// EachLine the effect is not waited for and done is never called. Elsewhere it plays two passes
// and then calls done, which the bonus and scatter stages count to know when to go on, so a new
// effect type must call done on its finite path too.
void SlotScene::runSymbolEffect(engine::Sprite* effect, int symbolId, EffectPlace place,
                                const std::function<void()>& done) {
    const int id = std::abs(symbolId);
    const bool forever = place == EffectPlace::EachLine;
    // Holding done by reference is enough here because finish is used only before this method
    // returns.
    auto finish = [forever, &done](engine::Node* target, engine::FiniteTimeAction* step) {
        if (forever) {
            target->runAction(engine::RepeatForever::create(step));
        } else {
            target->runAction(twiceThen(
                step, done ? done : [] {}));
        }
    };
    switch (effectTypeOf(id)) {
        case 1: {
            engine::Animation* animation = kzq::AnimationMan::createAnimation(slot_->getSymbolAnim(id, ".plist"));
            engine::FiniteTimeAction* pass = nullptr;
            if (animation != nullptr && animation->getTotalDelayUnits() > 0) {
                // The pass lasts 2 seconds whatever the number of frames: 20 delay units get 0.1
                // second each. The test above keeps an empty animation from dividing by zero.
                animation->setDelayPerUnit(kAnimPassSeconds / animation->getTotalDelayUnits());
                pass = engine::Animate::create(animation);
            } else {
                // Without the effect's frames the pass keeps its time.
                pass = engine::DelayTime::create(kAnimPassSeconds);
            }
            finish(effect, pass);
            break;
        }
        case 2:
            // Scaling the width from 1 to -1.2 passes through zero, so the symbol seems to turn
            // over and shows mirrored before it turns back.
            finish(effect, engine::Sequence::create(engine::ScaleTo::create(kFlipSeconds, -kFlipScale, kFlipScale),
                                                    engine::ScaleTo::create(kFlipSeconds, 1.0f, 1.0f)));
            break;
        // The blink ends hidden, so after a finite run the symbol reappears only through the work
        // that done leads to. With 0 times done is ignored.
        case 3: blinkSprite(effect, forever ? 0 : static_cast<int>(kFiniteEffectRepeats), done); break;
        case 4: {
            engine::Sprite* overlay = engine::Sprite::create(slot_->getSymbolAnim(id, ".png"));
            // Without the overlay image the covering sprite just waits as long as the turn would
            // take, so done still arrives after 2 seconds.
            if (overlay == nullptr) {
                finish(effect, engine::DelayTime::create(kTurnSeconds));
                break;
            }
            overlay->setPosition(effect->getPosition());
            effectLayer_->addChild(overlay);
            // Only the overlay turns; the symbol copy under it stands still. Both sit in the
            // effect layer and leave together when it is emptied.
            finish(overlay, engine::RotateBy::create(kTurnSeconds, 360.0f));
            break;
        }
        case 5: {
            struct Pulse {
                float seconds;
                float scale;
                float rest;
            };
            // Two pulses take 2 seconds in each case: 2 x (0.5 + 0.5) for the experience symbol
            // and 2 x (0.4 + 0.4 + 0.2) for the others. What differs is how far the symbol grows.
            const Pulse pulse = place == EffectPlace::ExpSymbol ? Pulse{0.5f, 1.3f, 0.0f}
                                : place == EffectPlace::Feature ? Pulse{0.4f, 1.2f, 0.2f}
                                                                : Pulse{0.4f, 1.5f, 0.2f};
            std::vector<engine::FiniteTimeAction*> steps = {engine::ScaleTo::create(pulse.seconds, pulse.scale),
                                                            engine::ScaleTo::create(pulse.seconds, 1.0f)};
            if (pulse.rest > 0) steps.push_back(engine::DelayTime::create(pulse.rest));
            // The pulse is finite everywhere: in the each-line stage it rests after two.
            effect->runAction(twiceThen(
                engine::Sequence::create(steps), done && !forever ? done : [] {}));
            break;
        }
        case 6:
            // The second tint adds back exactly what the first took away, so repeats do not drift:
            // a white channel goes from 255 to 105 and returns to 255.
            finish(effect, engine::Sequence::create(
                               engine::TintBy::create(kTintSeconds, -kTintDarken, -kTintDarken, -kTintDarken),
                               engine::TintBy::create(kTintSeconds, kTintDarken, kTintDarken, kTintDarken)));
            break;
        default:
            // With no animation to wait for, done runs at once, inside this call.
            if (done && !forever) done();
            break;
    }
}

// ---- experience -------------------------------------------------------------------------------

void SlotScene::showExpSymbol() {
    const Game* game = Game::getInstance();
    if (game->expCells.empty()) return;
    playEffect(kSoundExpSymbols);
    // Without an effect type for the symbol neither the copies nor the flying icons appear, but
    // the sound has already been played.
    if (effectTypeOf(kSymbolExp) == 0) return;
    bool first = true;
    for (const GridCell& cell : game->expCells) {
        const ActiveSymbol& entry = getActiveSymbol(cell.first, cell.second);
        if (entry.sprite == nullptr) continue;
        // The ring sprite's own number is refreshed as well, so it matches the copy's number when
        // the copy goes and the ring sprite shows again.
        updateExpLabel(entry.sprite);
        engine::Sprite* ringSprite = entry.sprite;
        engine::Sprite* copy = coverWithEffectSprite(ringSprite, kSymbolExp);
        if (copy == nullptr) continue;
        // The copy remembers which ring sprite it covers, so that its end callback can show that
        // one again.
        copy->setUserData(ringSprite);
        addExpLabel(copy);
        runSymbolEffect(copy, kSymbolExp, EffectPlace::ExpSymbol,
                        [this, copy] { onOneExpSymbolAnimEndCallBack(copy); });
        // Only the first symbol that is really covered carries the callback, so the level display
        // is updated once however many symbols there are. Cells skipped above do not use up the
        // first place.
        showFlyExp(ringSprite->getPosition(),
                   first ? std::function<void()>([this] { onFirstSymbolExpFlyingEnd(); }) : nullptr);
        first = false;
    }
}

void SlotScene::onOneExpSymbolAnimEndCallBack(engine::Node* copy) {
    auto* ringSprite = static_cast<engine::Sprite*>(copy->getUserData());
    // The copy's ring sprite may have left with a new spin; the layer was emptied then too.
    if (copy->getParent() != effectLayer_) return;
    // The parent test has to come before this line: the user data is a plain pointer and does not
    // keep the ring sprite alive.
    if (ringSprite != nullptr) ringSprite->setVisible(true);
    copy->removeFromParent();
}

void SlotScene::onFirstSymbolExpFlyingEnd() { showLevelExp(true); }

void SlotScene::onShowExpSymbolEndCallBack() {}

void SlotScene::showFlyExp(const engine::Vec2& from, const std::function<void()>& callback) {
    const Game* game = Game::getInstance();
    // Twentieths of the bet, rounded up. Bet level 3 on 20 lines is 60, so a is 79 / 20 = 3 and 2
    // * 3 + 2 = 8 icons fly; even the smallest bet sends 4.
    const int a = (game->betLevel * game->betLineCount + 19) / 20;
    const int count = std::min(2 * a + 2, kMaxExpIcons);
    showFlySprite(kExpIcon, kExpIconScale, from, kExpIconSpread, engine::Vec2(kLevelNodeX, kLevelNodeY), count,
                  callback);
}

void SlotScene::showFlySprite(const std::string& image, float scale, const engine::Vec2& from, float spread,
                              const engine::Vec2& to, int count, const std::function<void()>& callback) {
    // Sends the sprites off one after another along a curve. The first one starts without delay
    // and carries the callback, so the callback comes when the first sprite arrives, not the last.
    // If the image cannot be loaded, the loop ends there.
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(image);
        if (sprite == nullptr) return;
        sprite->setScale(scale);
        // The random value is shifted by half so that the start points scatter to both sides of
        // the source: 0.9 with a spread of 30 gives an offset of 12.
        const float sx = from.x + spread * static_cast<float>(kzq::Random::dRandomUniform1() - 0.5);
        const float sy = from.y + spread * static_cast<float>(kzq::Random::dRandomUniform1() - 0.5);
        sprite->setPosition(sx, sy);
        // The icons fly in the overlay and not in the effect layer, so a stage that empties the
        // effect layer does not cut the flight short.
        overlay_->addChild(sprite, kPopupZOrder);
        // The control points hold the height back, so the sprite first moves sideways and then
        // climbs. From (100, 100) to (400, 300) they are (230, 130) and (350, 210), both below the
        // straight line.
        engine::FiniteTimeAction* path =
            engine::BezierTo::create(kFlightSeconds, engine::Vec2(0.7f * sx + 0.4f * to.x, 0.7f * sy + 0.2f * to.y),
                                     engine::Vec2(0.3f * sx + 0.8f * to.x, 0.3f * sy + 0.6f * to.y), to);
        if (i == 0) {
            std::vector<engine::FiniteTimeAction*> steps = {path};
            if (callback) steps.push_back(engine::CallFunc::create(callback));
            // Removal comes last because removing the sprite also stops its actions, and a
            // callback placed after it would not run.
            steps.push_back(engine::RemoveSelf::create());
            sprite->runAction(engine::Sequence::create(steps));
        } else {
            sprite->runAction(engine::Sequence::create(
                engine::DelayTime::create(static_cast<float>(i) * kFlightStagger), path, engine::RemoveSelf::create()));
        }
    }
}

void SlotScene::onFirstSpinExpFlyingEnd() {
    // The spin's own experience first; its experience symbols follow when their icons arrive.
    const Game* game = Game::getInstance();
    hud_.expNode->showLevelExp(game->shownLevel, game->shownExp, true);
}

// ---- the coin fountain ------------------------------------------------------------------------

void SlotScene::showCoinFountain() {
    showCoin(true, -1);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (int i = 0; i < kFountainCoins; ++i) {
        engine::Node* coin = kzq::SimpleDocRootLoader::loadNode(kFountainCoin, nullptr);
        if (coin == nullptr) return;  // logged by the reader
        coin->setPosition(win.width / 2, fountainStartHeight_);
        fountainLayer_->addChild(coin);
        // The coins are all created now at the same point and each waits for its own turn, the
        // tenth for 0.9 second. The wait runs on the coin itself, so a coin removed early takes
        // its callback with it.
        coin->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(i) * kFountainStagger),
            engine::CallFunc::create([this, coin, i] { coinFountainDelayCallBack(coin, i); })));
    }
}

void SlotScene::coinFountainDelayCallBack(engine::Node* coin, int index) {
    if (engine::TimelineManager* timelines = engine::TimelineManager::getFor(coin)) {
        timelines->runTimeline(kFountainTimeline);
    }
    // Odd coins drift left and even ones right. The move is purely horizontal, any vertical motion
    // being left to the timeline: coin 3 with 2 steps goes 80 points to the left in 1.2 seconds. A
    // coin without a timeline manager still drifts and is removed.
    const float direction = index % 2 == 1 ? -1.0f : 1.0f;
    const float steps = static_cast<float>(kzq::Random::i32RandomUniform(3) + 1);
    coin->runAction(engine::Sequence::create(
        engine::MoveBy::create(kFountainSeconds, engine::Vec2(direction * steps * kFountainSideStep, 0)),
        engine::RemoveSelf::create()));
}

// ---- the stages -------------------------------------------------------------------------------

void SlotScene::showRoundBlinkStage() {
    // Entry point of the display, both for fresh results and for a replay through
    // afterBonusStage_. Without line wins it goes straight to the bonus lines, else to the
    // scatters, else to the round end. With line wins the all-lines stage comes first and picks
    // the next step when its blinking is over.
    const Game* game = Game::getInstance();
    if (game->lineWins.empty()) {
        if (!game->bonusLines.empty()) {
            showRoundBlinkBonusStage();
        } else if (!game->scatterCells.empty()) {
            showRoundBlinkScatterStage();
        } else if (!isInFreeSpin()) {
            onRoundEnd();
        } else {
            // A losing free spin rests before the next; the wait lives in the
            // effect layer, so a spin's clean-up stops it.
            effectLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(kLosingFreeSpinPause),
                                                             engine::CallFunc::create([this] { onRoundEnd(); })));
        }
        return;
    }
    showRoundBlinkAllStage();
    // Line wins alone need no waiting, so the player may spin while they blink. With bonus lines,
    // scatters or a free spin the buttons stay locked until the chain of stages gets further. In
    // flame mode only the spin button opens, and the event queue is not asked to go on here.
    if (game->bonusLines.empty() && game->scatterCells.empty() && !isInFreeSpin()) {
        if (isFlameModeOn()) {
            enableSpinButtonOnly();
        } else {
            enableSpin(true);
            // Queued level-ups play while the lines go on blinking.
            LogicMan::getInstance()->checkDelayedEvent();
        }
    }
}

void SlotScene::showRoundBlinkAllStage() {
    const Game* game = Game::getInstance();
    // Counts the blinks still to finish. It starts at the full number of wins and drops for each
    // line without a picture: with 3 wins, one of them out of range, the stage ends after 2
    // callbacks.
    linesBlinking_ = static_cast<int>(game->lineWins.size());
    for (const auto& [line, length] : game->lineWins) {
        (void)length;
        if (line < 0 || line >= static_cast<int>(lineImages_.size())) {
            --linesBlinking_;
            continue;
        }
        blinkSprite(lineImages_[static_cast<size_t>(line)], kLineBlinks, [this] { showRoundBlinkAllCallBack(); });
    }
    // With no line to blink no callback would ever come, so the stage ends itself here.
    if (linesBlinking_ <= 0) onRoundBlinkAllStageEndCallBack();
}

void SlotScene::showRoundBlinkAllCallBack() {
    --linesBlinking_;
    if (linesBlinking_ <= 0) onRoundBlinkAllStageEndCallBack();
}

// Bonus lines go before scatters, and a free spin goes on to the round end. Only an ordinary round
// with nothing but line wins enters the display line by line, which returns to the all-lines stage
// after the last line and so repeats until a new spin stops it.
void SlotScene::onRoundBlinkAllStageEndCallBack() {
    const Game* game = Game::getInstance();
    if (!game->bonusLines.empty()) {
        showRoundBlinkBonusStage();
    } else if (!game->scatterCells.empty()) {
        showRoundBlinkScatterStage();
    } else if (isInFreeSpin()) {
        onRoundEnd();
    } else if (!game->lineWins.empty()) {
        shownLine_ = game->lineWins.begin()->first;
        showRoundBlinkEachStage();
    }
}

void SlotScene::showRoundBlinkEachStage() {
    const Game* game = Game::getInstance();
    const auto found = game->lineWins.find(shownLine_);
    // shownLine_ outlives a single call, so the line is looked up again each time. If it is no
    // longer among the wins, the display simply stops.
    if (found == game->lineWins.end() || shownLine_ >= static_cast<int>(lineImages_.size())) return;
    const int line = found->first;
    const int length = found->second;
    blinkSprite(lineImages_[static_cast<size_t>(line)], kLineBlinks, [this] { showRoundBlinkEachCallBack(); });
    const SchemeConfig& scheme = *slot_->scheme;
    const std::vector<int32_t>& lineRows = scheme.lines[static_cast<size_t>(line)].rows;
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // A win covers its first reels counted from reel 0, so a length of 3 frames reels 0, 1 and 2.
    // The second test keeps the length within the machine's reels.
    for (int reel = 0; reel < length && reel < reels_; ++reel) {
        const int row = lineRows[static_cast<size_t>(reel)];
        engine::Sprite* frame = engine::Sprite::create(scheme.getFrameImage(line));
        if (frame != nullptr) {
            // The frame is centred in its cell, with row 0 next to kReelY. With cells 100 wide and
            // 80 high, reel 2 in row 1 lies at kReelX + 250 and kReelY + 120.
            frame->setPosition(SlotGeometry::kReelX + static_cast<float>(reel) * cellWidth_ + cellWidth_ / 2,
                               SlotGeometry::kReelY + (static_cast<float>(row) + 0.5f) * cellHeight_);
            frame->setScale(scale);
            frameLayer_->addChild(frame);
            blinkSprite(frame, kLineBlinks, [frame] { frame->removeFromParent(); });
        }
        const ActiveSymbol& entry = getActiveSymbol(row, reel);
        if (entry.sprite == nullptr || effectTypeOf(entry.id) == 0) continue;
        if (engine::Sprite* effect = coverWithEffectSprite(entry.sprite, entry.id)) {
            // The effect repeats without end; showRoundBlinkEachCallBack stops it by emptying the
            // effect layer when the line has blinked twice.
            runSymbolEffect(effect, entry.id, EffectPlace::EachLine, nullptr);
        }
    }
}

void SlotScene::showRoundBlinkEachCallBack() {
    const Game* game = Game::getInstance();
    const auto found = game->lineWins.find(shownLine_);
    if (found == game->lineWins.end()) return;
    const std::vector<int32_t>& lineRows = slot_->scheme->lines[static_cast<size_t>(found->first)].rows;
    // Walks the same cells as showRoundBlinkEachStage and shows again the ring sprites that were
    // covered there. The two loops have to agree, or a symbol stays hidden after its copy is gone.
    for (int reel = 0; reel < found->second && reel < reels_; ++reel) {
        const ActiveSymbol& entry = getActiveSymbol(lineRows[static_cast<size_t>(reel)], reel);
        if (entry.sprite != nullptr && effectTypeOf(entry.id) != 0) entry.sprite->setVisible(true);
    }
    effectLayer_->removeAllChildrenWithCleanup(true);
    const auto next = std::next(found);
    if (next == game->lineWins.end()) {
        onRoundBlinkEachStageEndCallBack();
        return;
    }
    shownLine_ = next->first;
    showRoundBlinkEachStage();
}

void SlotScene::onRoundBlinkEachStageEndCallBack() { showRoundBlinkAllStage(); }

void SlotScene::showRingSprite(int row, int col) {
    const ActiveSymbol& entry = getActiveSymbol(row, col);
    if (entry.sprite != nullptr) entry.sprite->setVisible(true);
}

void SlotScene::showRoundBlinkBonusStage() {
    // A replay of a bonus display that shows nothing would only call itself again.
    const bool replay = afterBonusStage_ == &SlotScene::showRoundBlinkStage;
    if (effectTypeOf(kSymbolBonus) == 0) {
        // With no bonus effect to play, a first showing goes straight on to the follow-up.
        if (!replay) onRoundBlinkBonusStageEndCallBack();
        return;
    }
    const Game* game = Game::getInstance();
    const SchemeConfig& scheme = *slot_->scheme;
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    bonusEffectsPending_ = 0;
    for (const auto& [line, bonusReels] : game->bonusLines) {
        if (line < 0 || line >= static_cast<int>(lineImages_.size())) continue;
        // No callback is needed for the lines and frames: the length of this stage is set by the
        // symbol effects alone.
        blinkSprite(lineImages_[static_cast<size_t>(line)], kBonusBlinks, nullptr);
        const std::vector<int32_t>& lineRows = scheme.lines[static_cast<size_t>(line)].rows;
        for (int reel : bonusReels) {
            const int row = lineRows[static_cast<size_t>(reel)];
            engine::Sprite* frame = engine::Sprite::create(scheme.getFrameImage(line));
            if (frame != nullptr) {
                frame->setPosition(SlotGeometry::kReelX + static_cast<float>(reel) * cellWidth_ + cellWidth_ / 2,
                                   SlotGeometry::kReelY + (static_cast<float>(row) + 0.5f) * cellHeight_);
                frame->setScale(scale);
                frameLayer_->addChild(frame);
                blinkSprite(frame, kBonusBlinks, nullptr);
            }
            const ActiveSymbol& entry = getActiveSymbol(row, reel);
            if (entry.sprite == nullptr) continue;
            engine::Sprite* effect = coverWithEffectSprite(entry.sprite, kSymbolBonus);
            if (effect == nullptr) continue;
            // Only copies that were really made are counted, since only they report back. Two
            // lines with 3 bonus symbols each give 6 effects, and the sixth callback ends the
            // stage.
            ++bonusEffectsPending_;
            runSymbolEffect(effect, kSymbolBonus, EffectPlace::Feature, [this] { onRoundBlinkOneBonusEndCallBack(); });
        }
    }
    if (bonusEffectsPending_ <= 0 && !replay) onRoundBlinkBonusStageEndCallBack();
}

void SlotScene::onRoundBlinkOneBonusEndCallBack() {
    --bonusEffectsPending_;
    if (bonusEffectsPending_ <= 0) onRoundBlinkBonusStageEndCallBack();
}

// Clears the lines, frames and copies and brings the ring sprites back before the follow-up runs,
// because a replay builds the same display again from a clean board.
void SlotScene::onRoundBlinkBonusStageEndCallBack() {
    hideAllLines();
    frameLayer_->removeAllChildrenWithCleanup(true);
    effectLayer_->removeAllChildrenWithCleanup(true);
    const Game* game = Game::getInstance();
    for (const auto& [line, bonusReels] : game->bonusLines) {
        if (line < 0 || line >= static_cast<int>(slot_->scheme->lines.size())) continue;
        const std::vector<int32_t>& lineRows = slot_->scheme->lines[static_cast<size_t>(line)].rows;
        for (int reel : bonusReels) showRingSprite(lineRows[static_cast<size_t>(reel)], reel);
    }
    // After a spin this opens the bonus welcome. After the return from the bonus game it is
    // showRoundBlinkStage, which makes the display loop.
    if (afterBonusStage_ != nullptr) (this->*afterBonusStage_)();
}

void SlotScene::showRoundBlinkScatterStage() {
    if (effectTypeOf(kSymbolScatter) == 0) {
        // A scatter symbol without an effect must not hold up the round, so the stage ends at once
        // and the round end follows.
        onRoundBlinkScatterStageEndCallBack();
        return;
    }
    const Game* game = Game::getInstance();
    scatterEffectsPending_ = 0;
    for (const GridCell& cell : game->scatterCells) {
        const ActiveSymbol& entry = getActiveSymbol(cell.first, cell.second);
        if (entry.sprite == nullptr) continue;
        engine::Sprite* effect = coverWithEffectSprite(entry.sprite, kSymbolScatter);
        if (effect == nullptr) continue;
        ++scatterEffectsPending_;
        runSymbolEffect(effect, kSymbolScatter, EffectPlace::Feature, [this] { onRoundBlinkOneScatterEndCallBack(); });
    }
    // If no cell could be covered, no callback will come and the stage has to end here.
    if (scatterEffectsPending_ <= 0) onRoundBlinkScatterStageEndCallBack();
}

void SlotScene::onRoundBlinkOneScatterEndCallBack() {
    --scatterEffectsPending_;
    if (scatterEffectsPending_ <= 0) onRoundBlinkScatterStageEndCallBack();
}

void SlotScene::onRoundBlinkScatterStageEndCallBack() {
    effectLayer_->removeAllChildrenWithCleanup(true);
    // The ring sprites come back before onRoundEnd, which may start the next free spin or open the
    // welcome popup right away.
    for (const GridCell& cell : Game::getInstance()->scatterCells) showRingSprite(cell.first, cell.second);
    onRoundEnd();
}
