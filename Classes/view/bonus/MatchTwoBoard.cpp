/*
 * Runs each level as a chain of callbacks. load() starts a level, a timer brings in its tiles, and
 * a tap passes from openTile() through openSymbolHideEnd() to openSymbolEffectEnd(), which either
 * unlocks the buttons or pulses the pair and leads to matchAnimEnd(). Buttons stay locked along
 * the way, so the game's tap count still belongs to the opening tile when its value is read. The
 * steps share the level's slots: each holds a closed tile, then null while it hides, then the
 * opened sprite.
 */
#include "view/bonus/MatchTwoBoard.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color3B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Utf8.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusShake.h"
#include "view/bonus/BonusText.h"
#include "view/bonus/MatchTwoBonusScene.h"

namespace {

// The character code of a line feed, handed to the texts as a format argument.
constexpr int kLineBreak = 10;
// The quoted next-level text in the description is cut to this many bytes.
constexpr size_t kQuotedNextLevelBytes = 31;
constexpr size_t kNextLevelBuffer = 256;
constexpr const char* kBubble = "audio/bubble.mp3";
constexpr const char* kOpenSound = "audio/bonusgame_open.mp3";
constexpr const char* kChime = "audio/dbg_win.wav";
constexpr const char* kMatchSound = "audio/matchtwo_match.mp3";
constexpr const char* kCoinImage = "img/ui/misc/coin.png";
constexpr const char* kValueFont = "Helvetica-Bold";
constexpr float kValueFontSize = 14.0f;
constexpr engine::Color3B kYellow(255, 255, 0);
constexpr float kAppearScale = 0.1f;
constexpr float kAppear = 0.3f;
constexpr float kTurn = 0.3f;
constexpr float kShrink = 0.5f;
constexpr float kShrinkScale = 0.1f;
constexpr float kPulse = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr size_t kMostShaken = 3;
constexpr const char* kAppearKey = "matchTwoAppear";
constexpr const char* kShakeKey = "matchTwoShake";
constexpr const char* kEmptyKey = "matchTwoEmpty";

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

// `before` sits inside the repeated part, so it runs at the start of both pulses, while `after`
// runs once at the end. A pulse takes 0.5 s up to 1.2 and 0.5 s back, which puts `after` 2 s in. A
// null argument is left out.
engine::Sequence* pulseTwice(engine::FiniteTimeAction* before, engine::FiniteTimeAction* after) {
    std::vector<engine::FiniteTimeAction*> once;
    if (before != nullptr) once.push_back(before);
    once.push_back(engine::ScaleTo::create(kPulse, kPulseScale));
    once.push_back(engine::ScaleTo::create(kPulse, 1.0f));
    std::vector<engine::FiniteTimeAction*> all = {engine::Repeat::create(engine::Sequence::create(once), 2)};
    if (after != nullptr) all.push_back(after);
    return engine::Sequence::create(all);
}

}  // namespace

// Only keeps references: the theme must outlive the board, and the scene's game does not exist
// before init().
MatchTwoBoard::MatchTwoBoard(MatchTwoBonusScene& scene, const MatchTwoTheme& theme) : scene_(scene), theme_(theme) {}

// Looks the level up on each call, so the result changes with the game's level. It needs load() to
// have run and a level of at least 0, since a negative one cast to size_t would index far past the
// end.
std::vector<engine::Node*>& MatchTwoBoard::tiles() {
    return (*levelButtons_)[static_cast<size_t>(scene_.game().level())];
}

void MatchTwoBoard::load(engine::Label* title, engine::Label* desc,
                         std::vector<std::vector<engine::Node*>>& levelButtons) {
    descLabel_ = desc;
    // Points at the view's own vectors, whose slots are rewritten in place, so they must outlive
    // the board.
    levelButtons_ = &levelButtons;
    title->setString(BonusText::format("matchtwo.title", {kLineBreak}));
    for (std::vector<engine::Node*>& level : levelButtons) {
        for (size_t i = 0; i < level.size(); ++i) {
            // The tile's slot in its level; openTile() and openSymbolHideEnd() find the slot again
            // through it.
            level[i]->setUserInt(static_cast<int>(i));
            if (auto* button = dynamic_cast<engine::ControlButton*>(level[i])) button->setEnabled(false);
        }
    }
    startLevel();
}

void MatchTwoBoard::startLevel() {
    MatchTwoGame& game = scene_.game();
    // Comes first because the level number, the range and tiles() below are read for the level now
    // in play.
    if (!game.startLevel()) {
        // A plan without a level to play: the game ends without a win, once on stage.
        scene_.scheduleOnce([this](float) { scene_.endGame(); }, 0.0f, kEmptyKey);
        return;
    }
    const int level = game.level();
    const auto range = game.range(level);
    // Both quote marks count towards the 31 bytes, so a text of up to 29 bytes keeps its closing
    // one.
    const std::string nextLevel =
        kzq::Utf8::cut("\"" + BonusText::get("matchtwo.nextlevel2") + "\"", kQuotedNextLevelBytes);
    // Levels count from 0 in the game and from 1 on screen.
    descLabel_->setString(
        BonusText::format("matchtwo.desc", {level + 1, ShowUtils::showCoin(game.worth(range.first), "$", false, 0),
                                            ShowUtils::showCoin(game.worth(range.second), "$", false, 0), nextLevel}));
    // Both lists are copies, so a tile can leave shakeList_ while its slot in the level stays for
    // the opened sprite.
    showList_ = tiles();
    shakeList_ = tiles();
    showIndex_ = 0;
    scene_.schedule([this](float dt) { randomAnimShowSymbol(dt); }, kAppearInterval, kAppearKey);
}

std::string MatchTwoBoard::description() const { return descLabel_->getString(); }

// Shows one tile per tick in slot order. With three tiles, ticks one to three show them and the
// fourth hands over to allSymbolsShowUp(); an empty level hands over on the first tick.
void MatchTwoBoard::randomAnimShowSymbol(float) {
    if (showIndex_ >= showList_.size()) {
        allSymbolsShowUp();
        return;
    }
    engine::Node* tile = showList_[showIndex_++];
    tile->setVisible(true);
    tile->setScale(kAppearScale);
    tile->runAction(engine::ScaleTo::create(kAppear, 1.0f));
    playEffect(kBubble);
}

void MatchTwoBoard::allSymbolsShowUp() {
    // Left running, this timer would come back every 0.1 s and unlock the buttons while a tile is
    // opening.
    scene_.unschedule(kAppearKey);
    scene_.schedule([this](float dt) { randomShakeSymbol(dt); }, kShakeInterval, kShakeKey);
    enableButton(true);
}

void MatchTwoBoard::enableButton(bool enabled) {
    for (engine::Node* tile : tiles()) {
        // The cast gives null for an empty slot too, so a tile that is just hiding is skipped like
        // an opened sprite.
        if (auto* button = dynamic_cast<engine::ControlButton*>(tile)) button->setEnabled(enabled);
    }
}

void MatchTwoBoard::randomShakeSymbol(float) {
    if (shakeList_.empty()) return;
    for (const size_t i : BonusShake::pickSome(shakeList_.size(), kMostShaken)) BonusShake::rock(shakeList_[i]);
    playEffect(kBubble);
}

void MatchTwoBoard::openTile(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    MatchTwoGame& game = scene_.game();
    // The level is tested before tiles() is called, which cannot take a negative one.
    if (button == nullptr || game.level() < 0 || game.matched()) return;
    std::vector<engine::Node*>& level = tiles();
    const int index = button->getUserInt();
    // The slot must still hold this very button, which turns away a tile already opened or one
    // from another level.
    if (index < 0 || static_cast<size_t>(index) >= level.size() || level[static_cast<size_t>(index)] != button) return;
    // Done by hand, because enableButton() finds buttons through their slots and this slot is
    // emptied next.
    button->setEnabled(false);
    level[static_cast<size_t>(index)] = nullptr;
    const auto shaking = std::find(shakeList_.begin(), shakeList_.end(), button);
    // Dropped from the list now, so the shake timer cannot rock a tile that is hiding or removed.
    if (shaking != shakeList_.end()) shakeList_.erase(shaking);
    engine::FiniteTimeAction* hide = nullptr;
    if (theme_.shrinkToHide) {
        hide = engine::ScaleTo::create(kShrink, kShrinkScale);
    } else {
        // Must come before the hiding action starts, or it would cancel that as well. The rotation
        // is reset because a rock may have been stopped halfway.
        button->stopAllActions();
        button->setRotation(0.0f);
        hide = engine::ScaleTo::create(kTurn, 0.0f, 1.0f);
    }
    button->runAction(
        engine::Sequence::create(hide, engine::CallFuncN::create([this](engine::Node* n) { openSymbolHideEnd(n); })));
    enableButton(false);
    // Recorded before the hiding ends, since openSymbolHideEnd() picks the value by the number of
    // taps.
    scene_.tapObj(index);
    playEffect(kOpenSound);
}

void MatchTwoBoard::openSymbolHideEnd(engine::Node* tile) {
    // Position and index are read first, as the tile is not used again after its removal.
    const engine::Vec2 at = tile->getPosition();
    const int index = tile->getUserInt();
    tile->removeFromParent();
    engine::Sprite* opened = engine::Sprite::create(theme_.openedImage);
    opened->setPosition(at);
    scene_.addChild(opened);
    // Fills the slot openTile() emptied, so that a completed pair can be found by index and
    // pulsed.
    tiles()[static_cast<size_t>(index)] = opened;
    const MatchTwoGame& game = scene_.game();
    // Values are stored in tap order, not by tile: the third tap of a level shows entry 2,
    // whichever tile was pressed.
    const int value = game.levelValues()[static_cast<size_t>(game.level())][static_cast<size_t>(game.tapCount() - 1)];
    const engine::Size size = opened->getContentSize();
    if (value != 0) {
        engine::Label* worth = engine::Label::createWithSystemFont(
            ShowUtils::showCoin(game.worth(value), "$", false, 0), kValueFont, kValueFontSize);
        worth->setColor(kYellow);
        worth->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        worth->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 10));
        opened->addChild(worth);
        engine::Sprite* coin = engine::Sprite::create(kCoinImage);
        coin->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 10));
        opened->addChild(coin);
    } else {
        engine::Label* next = engine::Label::createWithSystemFont(
            BonusText::format("matchtwo.nextlevel", {kLineBreak}, kNextLevelBuffer), kValueFont, kValueFontSize);
        next->setColor(kYellow);
        next->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        opened->addChild(next);
    }
    // Starts edge-on, so the sprite seems to turn into view where the tile vanished.
    opened->setScaleX(0.0f);
    opened->runAction(engine::Sequence::create(engine::ScaleTo::create(kTurn, 1.0f),
                                               engine::CallFunc::create([this] { openSymbolEffectEnd(); })));
}

void MatchTwoBoard::openSymbolEffectEnd() {
    const MatchTwoGame& game = scene_.game();
    // Without a pair the player may tap again; with one the buttons stay locked.
    if (!game.matched()) {
        enableButton(true);
        return;
    }
    std::vector<engine::Node*>& level = tiles();
    engine::Node* first = level[static_cast<size_t>(game.firstMatchIndex())];
    engine::Node* second = level[static_cast<size_t>(game.secondMatchIndex())];
    // Only the first sprite carries matchAnimEnd(), so it runs once for the pair. The second
    // carries the match sound, heard at each of its two pulses.
    first->runAction(pulseTwice(nullptr, engine::CallFunc::create([this] { matchAnimEnd(); })));
    second->runAction(pulseTwice(engine::CallFunc::create([] { playEffect(kMatchSound); }), nullptr));
    if (theme_.pairChime) playEffect(kChime);
}

void MatchTwoBoard::matchAnimEnd() {
    MatchTwoGame& game = scene_.game();
    if (game.paid()) {
        // The win is set before endGame(), which closes the game.
        scene_.setWinCoin(game.win());
        scene_.endGame();
        return;
    }
    scene_.unschedule(kShakeKey);
    // The zero pair: the board shrinks away, then the next level starts.
    bool endsLevel = true;
    // Taken by reference, so the loop can clear the slots themselves; opened sprites and closed
    // tiles leave alike.
    for (engine::Node*& tile : tiles()) {
        if (tile == nullptr) continue;
        std::vector<engine::FiniteTimeAction*> steps = {engine::ScaleTo::create(kShrink, kShrinkScale)};
        // Before the removal, which stops the node's actions.
        if (endsLevel) steps.push_back(engine::CallFunc::create([this] { endLevel(); }));
        steps.push_back(engine::CallFuncN::create([](engine::Node* n) { n->removeFromParent(); }));
        // Only the first remaining tile starts the next level, however many are shrinking.
        endsLevel = false;
        tile->runAction(engine::Sequence::create(steps));
        tile = nullptr;
    }
}

void MatchTwoBoard::endLevel() {
    scene_.unschedule(kShakeKey);
    startLevel();
}
