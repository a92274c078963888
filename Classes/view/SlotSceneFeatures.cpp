// The slot scene's feature sequences: a jackpot letter flying to its bulb and
// the jackpot paid, a jigsaw piece flying to the panel and the completed picture
// leading into the jigsaw bonus game, flames filling the meter and flame mode
// with its effect, tab and clock; and the jackpot and flame displays with their
// clocks and expiries. Timed features show only once the server time is known.
#include <algorithm>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintBy.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/textures/SpriteFrameCache.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/core/StringFormat.h"
#include "kzq/ui/AnimationMan.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SlotConfig.h"
#include "view/CoinNode.h"
#include "view/FlameSymbolPopup.h"
#include "view/JackpotPopup.h"
#include "view/JackpotSymbolPopup.h"
#include "view/JigsawNode.h"
#include "view/JigsawSymbolPopup.h"
#include "view/SlotGeometry.h"
#include "view/SlotScene.h"
#include "view/ViewEvents.h"

namespace {

constexpr const char* kSoundFeature = "audio/jackpot_jigsaw_flame_symbol.mp3";
constexpr const char* kSoundFlameMode = "audio/flame_appear.mp3";
constexpr const char* kAura = "img/ui/slots/aura.png";
constexpr const char* kFlameEffectFrames = "img/ui/flame/effect.plist";
constexpr const char* kFlameEffectFirstFrame = "flame_effect01.png";
constexpr const char* kFlyingCoin = "img/ui/lobby/coin.png";
// Limit passed to SafeFormat for the jigsaw and flame congratulation texts.
constexpr size_t kTextBuffer = 1024;

// A symbol's flight: to the screen's middle growing, a pause, to its target shrinking.
constexpr float kFlightLegSeconds = 0.5f;
// With a leg before and after it, a flight lasts 0.5 + 0.5 + 0.5 = 1.5 seconds, whichever feature
// it belongs to.
constexpr float kFlightPauseSeconds = 0.5f;
constexpr float kFlightBigScale = 1.5f;
constexpr float kFlightSmallScale = 0.4f;
// One turn takes longer than a flight: after 1.5 of the 2 seconds the aura has turned by 270
// degrees when its node is removed.
constexpr float kAuraTurnSeconds = 2.0f;
// Where the jigsaw piece lands, from the screen's right and middle.
constexpr float kJigsawTargetFromRight = 65.0f;
constexpr float kJigsawTargetAboveMiddle = 20.0f;
// The panel closes this long after a piece that needs no explanation.
constexpr float kJigsawPanelSeconds = 1.0f;
// Flames spread over a band this wide and land on the meter at this height.
constexpr float kFlameBand = 400.0f;
constexpr float kFlameMeterY = 56.0f;

// Bulbs fade in or out, and the lit ones darken twice when the jackpot is paid.
constexpr float kBulbFadeSeconds = 0.5f;
constexpr float kBulbTintSeconds = 0.5f;
// Signed, because onJackpotPopupClosed passes it negated to darken a bulb and then as it stands to
// undo that: a channel at 255 goes down to 135 and back to 255.
constexpr int16_t kBulbTint = 120;
constexpr unsigned int kBulbTints = 2;
// The pool's coins fly from the jackpot frame to the coin node.
constexpr float kCoinFromX = 256.0f;
constexpr float kCoinFromY = 296.0f;
constexpr float kCoinToX = 71.0f;
constexpr float kCoinToY = 301.0f;
constexpr int kFlyingCoins = 20;
constexpr float kCoinSpread = 20.0f;

// The counters count this long (ms); the meter moves this long (s).
constexpr int64_t kCountMs = 1000;
constexpr float kMeterSeconds = 0.5f;
// The flame effect: in the reel area's middle, fading in, one pass of its frames.
constexpr float kFlameEffectX = 241.0f;
constexpr float kFlameEffectY = 174.5f;
constexpr float kFlameFadeInSeconds = 1.0f;
constexpr float kFlameFadeOutSeconds = 0.5f;
constexpr float kFlamePassSeconds = 0.5f;
// The flame congratulation's end starts the effect this much later.
constexpr float kFlameDelay = 0.1f;
// The jigsaw congratulation's end starts the jigsaw bonus this much later.
constexpr float kJigsawBonusDelay = 0.2f;

std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// A cell is (row, reel), both counted from 0. Negative values and values equal to the counts are
// refused: with 3 rows, row 2 passes and row 3 does not.
bool isCell(const GridCell& cell, int rows, int reels) {
    return cell.first >= 0 && cell.first < rows && cell.second >= 0 && cell.second < reels;
}

}  // namespace

// Hands control back to LogicMan's queue of delayed events. The sequences below must reach this
// when they are over, directly or through a popup that asks for it, or the rest of the spin's
// results would stay waiting.
void SlotScene::nextEvent() { LogicMan::getInstance()->checkDelayedEvent(); }

// Time left as hours, minutes and seconds. Negative input shows as zero, so callers may pass the
// plain difference of an expiry and the current time. Hours are not wrapped at a day: 90061
// seconds give 25:01:01.
std::string SlotScene::clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return kzq::stringFormat("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                             static_cast<int>(seconds % 60));
}

// ---- flights ----------------------------------------------------------------------------------

engine::Node* SlotScene::addSymbolFlight(const GridCell& cell, int z) {
    // Puts a copy of the cell's symbol on a turning aura into overlay_ and leaves the reel's own
    // sprite alone. It returns null, with nothing added, for a cell off the grid, a cell without a
    // sprite or a picture that does not load; the caller must then carry its sequence on by
    // itself.
    if (!isCell(cell, rows_, reels_)) return nullptr;
    const ActiveSymbol& entry = getActiveSymbol(cell.first, cell.second);
    if (entry.sprite == nullptr) return nullptr;
    engine::Sprite* aura = engine::Sprite::create(kAura);
    engine::Sprite* symbol = engine::Sprite::create(slot_->getSymbolImage(std::abs(entry.id)));
    if (aura == nullptr || symbol == nullptr) return nullptr;
    engine::Node* flight = engine::Node::create();
    // The node takes the aura's size so that its centre anchor means the middle of the picture;
    // the flight's scaling then grows and shrinks around that point.
    flight->setContentSize(aura->getContentSize());
    flight->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The position is taken over without conversion, so overlay_ and the reel sprites' parent have
    // to share their origin for the copy to start exactly over the symbol.
    flight->setPosition(entry.sprite->getPosition());
    // The jackpot callbacks read the letter back from here once the flight has landed. The sign is
    // dropped as it is for the picture, so -3 and 3 both count as 3.
    flight->setUserInt(std::abs(entry.id));
    const engine::Vec2 middle(aura->getContentSize().width / 2, aura->getContentSize().height / 2);
    aura->setPosition(middle);
    aura->runAction(engine::RepeatForever::create(engine::RotateBy::create(kAuraTurnSeconds, 360.0f)));
    flight->addChild(aura);
    symbol->setPosition(middle);
    flight->addChild(symbol);
    overlay_->addChild(flight, z);
    return flight;
}

void SlotScene::showFlyCoin(const std::function<void()>& callback) {
    showFlySprite(kFlyingCoin, 1.0f, engine::Vec2(kCoinFromX, kCoinFromY), kCoinSpread,
                  engine::Vec2(kCoinToX, kCoinToY), kFlyingCoins, callback);
}

// ---- jackpot ----------------------------------------------------------------------------------

bool SlotScene::showJackpotSymbolMoveAnim(void (SlotScene::*arrived)(engine::Node*)) {
    // Returns false when no flight could be made, and arrived is then not called. When it returns
    // true, arrived gets the flight node after 1.5 seconds and has the duty to remove it, because
    // this sequence does not.
    engine::Node* flight = addSymbolFlight(Game::getInstance()->jackpotSymbolCell, kPopupZOrder);
    if (flight == nullptr) return false;
    // Letters count from 1 and bulbs from 0, so letter 3 flies to bulbs[2]. The clamp keeps the
    // index inside the array whatever id the cell held.
    const int letter = std::clamp(flight->getUserInt(), 1, SlotGeometry::kJackpotLetters);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    flight->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightLegSeconds, engine::Vec2(win.width / 2, win.height / 2)),
                              engine::ScaleTo::create(kFlightLegSeconds, kFlightBigScale)),
        engine::DelayTime::create(kFlightPauseSeconds),
        engine::Spawn::create(
            engine::MoveTo::create(kFlightLegSeconds, SlotGeometry::get().bulbs[static_cast<size_t>(letter - 1)]),
            engine::ScaleTo::create(kFlightLegSeconds, kFlightSmallScale)),
        engine::CallFuncN::create([this, arrived](engine::Node* node) { (this->*arrived)(node); })));
    return true;
}

void SlotScene::onJackpotSymbol(kzq::WEvent*) {
    playEffect(kSoundFeature);
    if (!showJackpotSymbolMoveAnim(&SlotScene::jackpotSymbolMoveEndCallBack)) nextEvent();
}

// The bulb is lit from jackpotFlag, without force, and its fade is not waited for. Exactly one way
// out asks for the next event: the hint popup if it could be added, otherwise the call at the end.
void SlotScene::jackpotSymbolMoveEndCallBack(engine::Node* flight) {
    const int letter = std::clamp(flight->getUserInt(), 1, SlotGeometry::kJackpotLetters);
    flight->removeFromParent();
    Game* game = Game::getInstance();
    if (game->serverTimeReady) {
        showJackpotBulb(letter - 1, true, false, nullptr);
        if (game->jackpotHintPending) {
            // Cleared before the popup is loaded, so the hint is tried once even if the popup
            // cannot be built.
            game->jackpotHintPending = false;
            // The popup asks for the next event when it leaves.
            if (addPopup(JackpotSymbolPopupLoader::getInstance()->loadNode(JackpotSymbolPopup::kSceneFile, nullptr))) {
                return;
            }
        }
    }
    nextEvent();
}

void SlotScene::onJackpotComplete(kzq::WEvent*) {
    playEffect(kSoundFeature);
    LogicMan::getInstance()->onJackpot();
    // Without a flight the bulb step is skipped as well and the jackpot popup opens at once, so
    // the payout sequence still runs to its end.
    if (!showJackpotSymbolMoveAnim(&SlotScene::jackpotCompleteMoveEndCallBack)) jackpotCompleteBulbOnCallBack();
}

void SlotScene::jackpotCompleteMoveEndCallBack(engine::Node* flight) {
    const int letter = std::clamp(flight->getUserInt(), 1, SlotGeometry::kJackpotLetters);
    flight->removeFromParent();
    // Forced on, so the bulb lights whatever jackpotFlag holds after onJackpot. That also
    // guarantees the callback, which showJackpotBulb does not run when an animated bulb goes dark.
    showJackpotBulb(letter - 1, true, true, [this] { jackpotCompleteBulbOnCallBack(); });
}

void SlotScene::jackpotCompleteBulbOnCallBack() {
    JackpotPopup* popup = JackpotPopupLoader::getInstance()->loadNode(JackpotPopup::kSceneFile, nullptr);
    // No popup means no close event, so its handler is called by hand to keep the sequence moving.
    if (popup == nullptr) {
        onJackpotPopupClosed(nullptr);
        return;
    }
    popup->addEventListener(kEventTypeClose, this, &SlotScene::onJackpotPopupClosed);
    addPopup(popup);
}

void SlotScene::onJackpotPopupClosed(kzq::WEvent*) {
    // The first lit bulb carries the callback for the whole row, so the next step starts once and
    // not once per bulb. Two rounds of 0.5 seconds down and 0.5 up make it wait 2 seconds.
    bool first = true;
    for (engine::Sprite* bulb : hud_.bulbsOn) {
        if (!bulb->isVisible()) continue;
        engine::FiniteTimeAction* tint = engine::Repeat::create(
            engine::Sequence::create(engine::TintBy::create(kBulbTintSeconds, -kBulbTint, -kBulbTint, -kBulbTint),
                                     engine::TintBy::create(kBulbTintSeconds, kBulbTint, kBulbTint, kBulbTint)),
            kBulbTints);
        if (first) {
            bulb->runAction(engine::Sequence::create(
                tint, engine::CallFunc::create([this] { jackpotCompleteBulbTintCallBack(); })));
        } else {
            bulb->runAction(tint);
        }
        first = false;
    }
    // No bulb lit (no server time): straight on.
    if (first) jackpotCompleteBulbTintCallBack();
}

// Runs after the tinting, so the lit bulbs stay up for it; from here bulbs, amount and clock are
// read from Game again. The next event waits until the coin flight reports back.
void SlotScene::jackpotCompleteBulbTintCallBack() {
    showJackpotBulbs(true);
    showJackpotCoin(true);
    showJackpotTime();
    showFlyCoin([this] { onFirstJackpotCoinFlyingEnd(); });
}

void SlotScene::onFirstJackpotCoinFlyingEnd() {
    showCoin(true, Game::getInstance()->jackpotShownCoins);
    nextEvent();
}

// Shows one bulb lit or unlit, from its bit in jackpotFlag or forced on. The callback runs at once
// without animation and after the fade when the bulb lights. It does not run for an index out of
// range or for an animated fade to dark, so a sequence must not wait on those.
void SlotScene::showJackpotBulb(int index, bool animate, bool force, const std::function<void()>& callback) {
    if (index < 0 || index >= static_cast<int>(hud_.bulbsOn.size())) return;
    engine::Sprite* lit = hud_.bulbsOn[static_cast<size_t>(index)];
    engine::Sprite* unlit = hud_.bulbsOff[static_cast<size_t>(index)];
    // Bit 0 belongs to the first letter: a flag of 5 (binary 101) lights bulbs 0 and 2.
    const bool on = force || (Game::getInstance()->jackpotFlag & (1 << index)) != 0;
    if (!animate) {
        lit->setVisible(on);
        unlit->setVisible(!on);
        if (callback) callback();
        return;
    }
    // A fade still running from an earlier call would fight with the new one, and the end of a
    // fade-out would hide a bulb that has just been lit.
    lit->stopAllActions();
    if (on) {
        lit->setVisible(true);
        lit->setOpacity(0);
        unlit->setVisible(false);
        std::vector<engine::FiniteTimeAction*> steps = {engine::FadeTo::create(kBulbFadeSeconds, 255)};
        if (callback) steps.push_back(engine::CallFunc::create(callback));
        lit->runAction(engine::Sequence::create(steps));
    } else {
        lit->runAction(engine::Sequence::create(
            engine::FadeTo::create(kBulbFadeSeconds, 0),
            engine::CallFuncN::create([this](engine::Node* bulb) { bulbFadeOutEndCallBack(bulb); })));
    }
}

// Opacity goes back to 255 once the bulb is hidden, because the unanimated path of showJackpotBulb
// changes visibility alone and would otherwise show a fully transparent bulb. The user int is the
// index that initTopBar stored, and it finds the unlit twin.
void SlotScene::bulbFadeOutEndCallBack(engine::Node* bulb) {
    bulb->setVisible(false);
    bulb->setOpacity(255);
    const int index = bulb->getUserInt();
    if (index >= 0 && index < static_cast<int>(hud_.bulbsOff.size())) {
        hud_.bulbsOff[static_cast<size_t>(index)]->setVisible(true);
    }
}

void SlotScene::showJackpotBulbs(bool animate) {
    if (!Game::getInstance()->serverTimeReady) return;
    for (int i = 0; i < SlotGeometry::kJackpotLetters; ++i) showJackpotBulb(i, animate, false, nullptr);
}

void SlotScene::showJackpotCoin(bool animate) {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    // The label is not written here; onTickShowJackpot draws the counter's value.
    if (animate) {
        jackpotCounter_.start(game->jackpotCoins, kCountMs);
    } else {
        jackpotCounter_.stop(game->jackpotCoins);
    }
}

void SlotScene::showJackpotTime() {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    // A start time of 0 means no period is running and shows 00:00:00. Otherwise the clock shows
    // start plus duration minus now: 1000 + 3600 - 1600 leaves 3000 seconds, 00:50:00.
    const int64_t left = game->jackpotStartTime == 0
                             ? 0
                             : game->jackpotStartTime + ConfigMan::getInstance()->jackpotDuration - game->getGameTime();
    hud_.jackpotTimeLabel->setString(clockText(left));
}

void SlotScene::onJackpotCoinChanged(kzq::WEvent*) { showJackpotCoin(true); }

void SlotScene::onJackpotExpire(kzq::WEvent*) {
    showJackpotCoin(true);
    showJackpotBulbs(true);
    showJackpotTime();
}

// ---- jigsaw -----------------------------------------------------------------------------------

void SlotScene::showJigsawSymbolMoveAnim(const std::function<void()>& done) {
    // The callback done runs in either case, after the flight or at once without one, and the
    // panel has been told to show before that. Unlike the jackpot flight, this one removes its own
    // node.
    engine::Node* flight = addSymbolFlight(Game::getInstance()->jigsawSymbolCell, kPopupZOrder);
    if (flight == nullptr) {
        if (hud_.jigsawNode != nullptr) hud_.jigsawNode->show(true);
        done();
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    flight->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightLegSeconds, engine::Vec2(win.width / 2, win.height / 2)),
                              engine::ScaleTo::create(kFlightLegSeconds, kFlightBigScale)),
        engine::DelayTime::create(kFlightPauseSeconds), engine::CallFunc::create([this] {
            // The panel opens while the symbol rests in the middle, one second into the flight, so
            // it is there before the last leg heads for it. On a 480 by 320 screen that leg ends
            // at (415, 180).
            if (hud_.jigsawNode != nullptr) hud_.jigsawNode->show(true);
        }),
        engine::Spawn::create(
            engine::MoveTo::create(kFlightLegSeconds, engine::Vec2(win.width - kJigsawTargetFromRight,
                                                                   win.height / 2 + kJigsawTargetAboveMiddle)),
            engine::ScaleTo::create(kFlightLegSeconds, kFlightSmallScale)),
        engine::CallFuncN::create([done](engine::Node* node) {
            node->removeFromParent();
            done();
        })));
}

void SlotScene::onJigsawSymbol(kzq::WEvent*) {
    playEffect(kSoundFeature);
    showJigsawSymbolMoveAnim([this] { jigsawSymbolMoveEndCallBack(); });
}

void SlotScene::jigsawSymbolMoveEndCallBack() {
    if (hud_.jigsawNode != nullptr) hud_.jigsawNode->showPieces(-1);
    // The explanation belongs to the first piece of a picture. The panel stays open behind the
    // popup and closes with it; for later pieces, or without a popup, the timer closes it.
    if (Game::getInstance()->jigsawPieces == 1) {
        JigsawSymbolPopup* popup =
            JigsawSymbolPopupLoader::getInstance()->loadNode(JigsawSymbolPopup::kSceneFile, nullptr);
        if (popup != nullptr) {
            popup->addEventListener(kEventTypeClose, this, &SlotScene::onJigsawPopupClosed);
            addPopup(popup);
            return;
        }
    }
    delayCallBack(kJigsawPanelSeconds, [this] { jigsawSymbolCloseCallBack(); });
}

void SlotScene::onJigsawPopupClosed(kzq::WEvent*) { jigsawSymbolCloseCallBack(); }

void SlotScene::jigsawSymbolCloseCallBack() {
    if (hud_.jigsawNode != nullptr) hud_.jigsawNode->show(false);
    nextEvent();
}

void SlotScene::onJigsawCompleted(kzq::WEvent*) {
    playEffect(kSoundFeature);
    showJigsawSymbolMoveAnim([this] { jigsawCompleteMoveEndCallBack(); });
}

void SlotScene::jigsawCompleteMoveEndCallBack() {
    // The full count is given outright, so the finished picture shows whatever jigsawPieces holds
    // by now.
    if (hud_.jigsawNode != nullptr) hud_.jigsawNode->showPieces(JigsawNode::kPieces);
    const std::string content = kzq::SafeFormat::format(text("congra.jigsaw"), {}, kTextBuffer);
    if (!openCongraPopup(content, &SlotScene::onJigsawCongraPopupClosed)) onJigsawCongraPopupClosed(nullptr);
}

void SlotScene::onJigsawCongraPopupClosed(kzq::WEvent*) {
    // This branch does not ask for the next event; control passes to LogicMan with the start of
    // the bonus game.
    delayCallBack(kJigsawBonusDelay, [] { LogicMan::getInstance()->startJigsawBonusGame(); });
}

// ---- flames -----------------------------------------------------------------------------------

void SlotScene::showFlameSymbolMoveAnim(const std::function<void()>& callback) {
    // Sends a copy of each flame cell to the meter, all at the same pace. The callback runs once,
    // with the first flame that really flies, or at once when none does.
    const std::vector<GridCell>& cells = Game::getInstance()->flameCells;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const int count = static_cast<int>(cells.size());
    bool first = true;
    for (int i = 0; i < count; ++i) {
        // Earlier flames get the higher z, so neighbours overlap in a fixed order: three flames
        // get 3, 2 and 1.
        engine::Node* flight = addSymbolFlight(cells[static_cast<size_t>(i)], count - i);
        if (flight == nullptr) continue;
        // Spreads the flames evenly with a gap at both ends of the band. On a 480 wide screen the
        // band starts at 40, and three flames fly at x = 140, 240 and 340. Skipped cells keep
        // their slot.
        const float x =
            (win.width - kFlameBand) / 2 + kFlameBand * static_cast<float>(i + 1) / static_cast<float>(count + 1);
        std::function<void()> arrived = first ? callback : nullptr;
        first = false;
        flight->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kFlightLegSeconds, engine::Vec2(x, win.height / 2)),
                                  engine::ScaleTo::create(kFlightLegSeconds, kFlightBigScale)),
            engine::DelayTime::create(kFlightPauseSeconds),
            engine::Spawn::create(engine::MoveTo::create(kFlightLegSeconds, engine::Vec2(x, kFlameMeterY)),
                                  engine::ScaleTo::create(kFlightLegSeconds, kFlightSmallScale)),
            engine::CallFuncN::create([arrived](engine::Node* node) {
                node->removeFromParent();
                if (arrived) arrived();
            })));
    }
    // No flame to fly: the sequence goes on at once.
    if (first && callback) callback();
}

void SlotScene::onFlameSymbol(kzq::WEvent*) {
    playEffect(kSoundFeature);
    showFlameSymbolMoveAnim([this] { firstFlameSymbolMoveEndCallBack(); });
}

void SlotScene::firstFlameSymbolMoveEndCallBack() {
    Game* game = Game::getInstance();
    if (game->serverTimeReady) {
        // The -1 stands for the progress held in Game; see showFlameProgress.
        showFlameProgress(true, -1);
        if (game->flameHintPending) {
            game->flameHintPending = false;
            // The popup asks for the next event when it leaves.
            if (addPopup(FlameSymbolPopupLoader::getInstance()->loadNode(FlameSymbolPopup::kSceneFile, nullptr)))
                return;
        }
    }
    nextEvent();
}

void SlotScene::onFlameComplete(kzq::WEvent*) {
    playEffect(kSoundFeature);
    showFlameSymbolMoveAnim([this] { firstFlameCompleteMoveEndCallBack(); });
    // The spin's win shows now; its results, when they come, skip it.
    showWin(true, -1);
    showExpSymbol();
    if (Game::getInstance()->winMultiple > 0) {
        showCoinFountain();
        playWinSound();
    }
    winShownByFlame_ = true;
}

void SlotScene::firstFlameCompleteMoveEndCallBack() {
    const ConfigMan* config = ConfigMan::getInstance();
    // The full length is passed instead of -1, so the meter fills to 100 percent whatever
    // flameProgress holds by now.
    showFlameProgress(true, config->flameLength);
    const std::string content = kzq::SafeFormat::format(text("congra.flame"), {config->flameTime}, kTextBuffer);
    if (!openCongraPopup(content, &SlotScene::onFlameCongraPopupClosed)) onFlameCongraPopupClosed(nullptr);
}

void SlotScene::onFlameCongraPopupClosed(kzq::WEvent*) {
    delayCallBack(kFlameDelay, [this] { prepareFlameEffect(); });
}

engine::Sprite* SlotScene::addFlameEffect(uint8_t opacity) {
    // One effect at most: the old one goes first. If the new sprite cannot be made, flameEffect_
    // is null afterwards and not a pointer to the removed node.
    if (flameEffect_ != nullptr) flameEffect_->removeFromParent();
    // The sheet must be in the frame cache before a sprite can be made from one of its frame
    // names.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFlameEffectFrames);
    flameEffect_ = engine::Sprite::createWithSpriteFrameName(kFlameEffectFirstFrame);
    if (flameEffect_ == nullptr) return nullptr;
    flameEffect_->setPosition(kFlameEffectX, kFlameEffectY);
    flameEffect_->setOpacity(opacity);
    bgLayer_->addChild(flameEffect_);
    return flameEffect_;
}

void SlotScene::prepareFlameEffect() {
    playEffect(kSoundFlameMode);
    engine::Sprite* effect = addFlameEffect(0);
    if (effect == nullptr) {
        flameEffectStart();
        return;
    }
    effect->runAction(engine::Sequence::create(engine::FadeTo::create(kFlameFadeInSeconds, 255),
                                               engine::CallFunc::create([this] { flameEffectStart(); })));
}

void SlotScene::loopFlameEffect() {
    if (flameEffect_ == nullptr) return;
    engine::Animation* animation = kzq::AnimationMan::createAnimation(kFlameEffectFrames);
    // Guards the division below against an animation without any delay units.
    if (animation == nullptr || animation->getTotalDelayUnits() <= 0) return;
    // One pass takes half a second however many frames the sheet has: 10 units get 0.05 seconds
    // each.
    animation->setDelayPerUnit(kFlamePassSeconds / animation->getTotalDelayUnits());
    animation->setRestoreOriginalFrame(true);
    flameEffect_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Flame mode begins here and not when the congratulation closes, so its time does not run during
// the delay and the one second fade-in.
void SlotScene::flameEffectStart() {
    loopFlameEffect();
    LogicMan::getInstance()->startFlameFreeSpin();
    showFlameFreeSpinTab(true);
    // The rest of the spin's results (a big win, the bonus game, free spins)
    // still play; spin comes back when they are over.
    if (!LogicMan::getInstance()->getDelayedEvents().empty()) {
        enableSpin(false);
        nextEvent();
        return;
    }
    enableSpinButtonOnly();
}

void SlotScene::restoreFlameMode() {
    // Built again while flame mode runs: its look and controls, the mode itself goes on.
    if (addFlameEffect(255) != nullptr) loopFlameEffect();
    // Set straight to its outer position; sliding it would replay an entrance the player has
    // already seen.
    hud_.flameTab->setPositionY(flameTabOutY());
    showFlameModeLeftTime();
    enableSpinButtonOnly();
}

void SlotScene::showFlameFreeSpinTab(bool show) {
    slideTab(hud_.flameTab, show);
    if (show) showFlameModeLeftTime();
}

void SlotScene::showFlameModeLeftTime() {
    const Game* game = Game::getInstance();
    // Without a running flame mode the label keeps its text, so onUpdateTime may call this on
    // every tick.
    if (game->flameModeStartTime <= 0) return;
    // Seconds left, not below zero: a start of 1000, a flameTime of 30 and a current time of 1012
    // show 18.
    const int64_t left =
        std::max<int64_t>(game->flameModeStartTime + ConfigMan::getInstance()->flameTime - game->getGameTime(), 0);
    hud_.flameTabLabel->setString(std::to_string(left));
}

void SlotScene::onFlameModeExpire(kzq::WEvent*) {
    playEffect(kSoundFlameMode);
    slideTab(hud_.flameTab, false);
    // Booked at once: the effect's fade may never end (no effect, or the scene goes).
    LogicMan::getInstance()->endFlameFreeSpin();
    if (flameEffect_ == nullptr) {
        flameEffectStop();
        return;
    }
    // Ends the endless frame loop, and a fade-in still under way, before the fade-out takes over
    // the opacity.
    flameEffect_->stopAllActions();
    flameEffect_->runAction(engine::Sequence::create(engine::FadeTo::create(kFlameFadeOutSeconds, 0),
                                                     engine::CallFunc::create([this] { flameEffectStop(); })));
}

void SlotScene::flameEffectStop() {
    if (flameEffect_ != nullptr) {
        flameEffect_->removeFromParent();
        // The scene keeps a plain pointer, so it has to be cleared with the removal;
        // loopFlameEffect, addFlameEffect and onFlameModeExpire decide by it.
        flameEffect_ = nullptr;
    }
    showFlameProgress(true, -1);
    // A sequence still playing (spin disabled) gives spin back at its own end;
    // reels in motion leave it to the end of their spin.
    if (!reelsInMotion_ && spinEnabled_) {
        enableSpin(true);
        nextEvent();
    }
}

// Moves the meter to the given progress, or to Game's for a negative one. A value already shown is
// skipped, so a repeated call does not restart the animation. Before the server time is known
// flameShown_ stays as it was, and a later call still draws the change.
void SlotScene::showFlameProgress(bool animate, int progress) {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    if (progress < 0) progress = game->flameProgress;
    if (progress == flameShown_) return;
    const int length = ConfigMan::getInstance()->flameLength;
    // Whole percents, as the meter has always counted them.
    auto percentOf = [length](int p) {
        if (p >= length) return 100.0f;
        // Integer division drops the fraction: 7 of 30 gives 23 percent. A progress at or beyond
        // the length has already returned 100.
        const int percent = p * 100 / length;
        return static_cast<float>(percent);
    };
    const float from = percentOf(flameShown_);
    const float to = percentOf(progress);
    if (animate) {
        hud_.flameMeter->stopAllActions();
        hud_.flameMeter->runAction(engine::ProgressFromTo::create(kMeterSeconds, from, to));
    } else {
        hud_.flameMeter->setPercentage(to);
    }
    // Recorded at once, not when the animation ends, so a call in the next half second starts from
    // this target.
    flameShown_ = progress;
}

void SlotScene::showFlameTime() {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    const int64_t left = game->flameStartTime == 0
                             ? 0
                             : game->flameStartTime + ConfigMan::getInstance()->flameDuration - game->getGameTime();
    hud_.flameTimeLabel->setString(clockText(left));
}

void SlotScene::onFlameExpire(kzq::WEvent*) {
    showFlameProgress(true, -1);
    showFlameTime();
}

void SlotScene::onUpdateTime(kzq::WEvent*) {
    showJackpotTime();
    showFlameTime();
    showFlameModeLeftTime();
}
