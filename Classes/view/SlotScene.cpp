// The slot scene's frame: building it from Game, the layer stack and the reel
// clipping, the listeners on the game's events, touch input and the lifecycle.
#include "view/SlotScene.h"

#include <cmath>
#include <cstdio>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color4F.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/SlotGeometry.h"

namespace {

// The machine's theme sound, played once when the scene has come in.
constexpr const char* kThemeSoundFormat = "audio/%s_bg.mp3";

}  // namespace

engine::Scene* SlotScene::scene() {
    SlotScene* layer = create();
    if (layer == nullptr) return nullptr;
    return sceneHolding(layer);
}

SlotScene* SlotScene::create() { return createNode<SlotScene>(); }

// The grid is stored row by row from the bottom: cell (row, col) is at row * reels + col, so with
// 5 reels row 1, reel 2 is at index 7. It holds twice the visible rows, 30 cells for 3 rows and 5
// reels. The size is checked first because the loops index without a bounds check.
bool SlotScene::isGridUsable(const SlotConfig& slot, const std::vector<int>& grid) {
    const size_t cells = static_cast<size_t>(2 * slot.rows * slot.reels);
    if (grid.size() != cells) {
        engine::log("error:SlotScene::init, machine %d has a grid of %zu cells, not %zu", slot.id, grid.size(), cells);
        return false;
    }
    for (int row = 0; row < 2 * slot.rows; ++row) {
        for (int col = 0; col < slot.reels; ++col) {
            const int id = grid[static_cast<size_t>(row * slot.reels + col)];
            if (id == 0) continue;
            // A tall symbol's upper parts carry its id negated, so the absolute value finds the
            // symbol for base and part alike.
            if (slot.symbols.count(std::abs(id)) == 0) {
                engine::log("error:SlotScene::init, machine %d has no symbol %d (grid row %d, reel %d)", slot.id, id,
                            row, col);
                return false;
            }
            if (id > 0) continue;
            // A part may rest on its base or on another part of the same symbol. Upwards, 4, -4,
            // -4 passes: row 1 sees 4 and row 2 sees -4. In row 0 the cell below counts as 0,
            // which matches neither, so a part there is refused.
            const int below = row > 0 ? grid[static_cast<size_t>((row - 1) * slot.reels + col)] : 0;
            if (below != -id && below != id) {
                engine::log("error:SlotScene::init, machine %d: part %d at grid row %d, reel %d has no base below it",
                            slot.id, id, row, col);
                return false;
            }
        }
    }
    return true;
}

// Whatever can refuse the scene is checked before the first child is added. After that the order
// matters: layers first, then sizes and per-column state, then the nodes, the listeners and the
// first values on the displays.
bool SlotScene::init() {
    if (!Layer::init()) return false;
    Game* game = Game::getInstance();
    slot_ = game->curSlotConfig;
    if (slot_ == nullptr) {
        engine::log("error:SlotScene::init, no machine is current");
        return false;
    }
    if (slot_->scheme == nullptr || slot_->rows < 1 || slot_->reels < 1) {
        engine::log("error:SlotScene::init, machine %d has no reel layout", slot_->id);
        return false;
    }
    rows_ = slot_->rows;
    reels_ = slot_->reels;
    // No spin settled yet on this machine: the reels show a random grid.
    if (game->reelSymbols.size() == static_cast<size_t>(2 * rows_ * reels_) && game->reelSymbols[0] == 0) {
        // Reached only when the grid already has the right size and its first cell is 0; a grid of
        // another size is not replaced here but refused by the check below.
        game->genRandomResult();
    }
    if (!isGridUsable(*slot_, game->reelSymbols)) return false;

    setTouchEnabled(true);
    initLayers();
    // getSymbolPos works from these two sizes, so they must be set before any symbol is placed.
    cellWidth_ = SlotGeometry::kReelWidth / static_cast<float>(reels_);
    cellHeight_ = SlotGeometry::kReelHeight / static_cast<float>(rows_);
    // One entry more than the visible rows, for the hidden row above the reels: 3 rows give 4
    // entries per column, all empty until symbols are stored.
    rings_.assign(static_cast<size_t>(reels_), std::vector<ActiveSymbol>(static_cast<size_t>(rows_ + 1)));
    feeds_.assign(static_cast<size_t>(reels_), std::deque<int>());
    columns_.assign(static_cast<size_t>(reels_), Column());
    initUI();
    initSymbols();
    initLines();
    initLineNumbers();
    // Comes before the show calls because the jackpot label follows its counter's events and would
    // miss a value set earlier.
    addListeners();
    showCoin(false, -1);
    showLevelExp(false);
    showJackpotCoin(false);
    showJackpotTime();
    showJackpotBulbs(false);
    showFlameTime();
    showFlameProgress(false, -1);
    showBetLineCount();
    showBet();
    showTotalBet();
    // Comes last, since it changes controls and displays that the calls above have set up.
    if (game->flameModeStartTime > 0) restoreFlameMode();
    return true;
}

SlotScene::~SlotScene() {
    winCounter_.removeAllForListener(this);
    jackpotCounter_.removeAllForListener(this);
    // The event bus is a shared instance that outlives the scene; a listener left on it would be
    // called on a destroyed object.
    EventMan::getInstance()->removeAllForListener(this);
    // Each ring entry holds its own reference, so a sprite shared by the three entries of a
    // three-row symbol is released three times, matching its three retains.
    for (std::vector<ActiveSymbol>& ring : rings_) {
        for (ActiveSymbol& entry : ring) {
            if (entry.sprite != nullptr) entry.sprite->release();
            entry.sprite = nullptr;
        }
    }
}

void SlotScene::initLayers() {
    bgLayer_ = engine::Node::create();
    addChild(bgLayer_);

    // The stencil is a filled rectangle over the reel area. Symbols, effects and frames hang under
    // the clipping node, so the hidden row and symbols sliding in or out show only inside that
    // rectangle.
    const engine::Rect& area = SlotGeometry::get().reelArea;
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Vec2 corners[] = {
        area.origin,
        engine::Vec2(area.origin.x + area.size.width, area.origin.y),
        engine::Vec2(area.origin.x + area.size.width, area.origin.y + area.size.height),
        engine::Vec2(area.origin.x, area.origin.y + area.size.height),
    };
    stencil->drawPolygon(corners, 4, engine::Color4F(1, 1, 1, 1), 0.0f, engine::Color4F(1, 1, 1, 1));
    reelClipping_ = engine::ClippingNode::create(stencil);
    addChild(reelClipping_);
    symbolLayer_ = engine::Node::create();
    effectLayer_ = engine::Node::create();
    frameLayer_ = engine::Node::create();
    reelClipping_->addChild(symbolLayer_);
    reelClipping_->addChild(effectLayer_);
    reelClipping_->addChild(frameLayer_);

    // The overlay is a child of the scene, not of the clipping node, so bars, tabs, pay lines and
    // coins can be drawn outside the reel area.
    overlay_ = engine::Node::create();
    addChild(overlay_);
    lineLayer_ = engine::Node::create();
    tabLayer_ = engine::Node::create();
    topBarLayer_ = engine::Node::create();
    fountainLayer_ = engine::Node::create();
    bottomBarLayer_ = engine::Node::create();
    lineNumberLayer_ = engine::Node::create();
    // The order of this list is the stacking order, from back to front: tabs come before the top
    // bar so that they slide out from under it, and the line numbers end up on top.
    for (engine::Node* layer :
         {lineLayer_, tabLayer_, topBarLayer_, fountainLayer_, bottomBarLayer_, lineNumberLayer_}) {
        overlay_->addChild(layer);
    }
}

void SlotScene::addListeners() {
    struct Listener {
        const char* type;
        void (SlotScene::*handler)(kzq::WEvent*);
    };
    // A further game event needs a row here and nothing in the destructor, which drops the
    // registrations by listener, not by type.
    static const Listener kListeners[] = {
        {kEventTypeEnterSlot, &SlotScene::onEnterSlot},
        {kEventTypeShowBetResults, &SlotScene::onShowBetResults},
        {kEventTypeBonusGameEnd, &SlotScene::onBonusGameEnd},
        {kEventTypeFreeSpinStart, &SlotScene::onFreeSpinStart},
        {kEventTypeFreeSpinEnd, &SlotScene::onFreeSpinEnd},
        {kEventTypeDoubleWinGameEnd, &SlotScene::onDoubleWinGameEnd},
        {kEventTypeJigsawBonusGameEnd, &SlotScene::onJigsawBonusGameEnd},
        {kEventTypeBetLevelChanged, &SlotScene::onBetLevelChanged},
        {kEventTypeBetLineChanged, &SlotScene::onBetLineChanged},
        {kEventTypeBigWin, &SlotScene::onBigWin},
        {kEventTypeJackpotCoinChanged, &SlotScene::onJackpotCoinChanged},
        {kEventTypeJackpotSymbol, &SlotScene::onJackpotSymbol},
        {kEventTypeJigsawSymbol, &SlotScene::onJigsawSymbol},
        {kEventTypeJigsawCompleted, &SlotScene::onJigsawCompleted},
        {kEventTypeFlameSymbol, &SlotScene::onFlameSymbol},
        {kEventTypeFlameComplete, &SlotScene::onFlameComplete},
        {kEventTypeFlameExpire, &SlotScene::onFlameExpire},
        {kEventTypeFlameModeExpire, &SlotScene::onFlameModeExpire},
        {kEventTypeUpdateTime, &SlotScene::onUpdateTime},
        {kEventTypeJackpotExpire, &SlotScene::onJackpotExpire},
        {kEventTypeJackpotComplete, &SlotScene::onJackpotComplete},
        {kEventTypeTotalBetChanged, &SlotScene::onTotalBetChanged},
    };
    EventMan* bus = EventMan::getInstance();
    for (const Listener& listener : kListeners) bus->addEventListener(listener.type, this, listener.handler);
    for (kzq::TickDigit* counter : {&winCounter_, &jackpotCounter_}) {
        // Progress and end share one handler per counter, so the label also gets the final amount
        // when counting stops.
        auto handler = counter == &winCounter_ ? &SlotScene::onTickShowWin : &SlotScene::onTickShowJackpot;
        counter->addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, handler);
        counter->addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, handler);
    }
}

bool SlotScene::addPopup(engine::Node* popup) {
    if (popup == nullptr) return false;
    addChild(popup, kPopupZOrder);
    return true;
}

// Half the height is added to the base row, which puts the centre in the middle of the rows
// covered. With cells 100 high, row 1 and height 1 give 150 above kReelY, and height 2 gives 200,
// the border between rows 1 and 2.
engine::Vec2 SlotScene::getSymbolPos(int row, int col, int height) const {
    return engine::Vec2(
        SlotGeometry::kReelX + static_cast<float>(col) * cellWidth_ + cellWidth_ / 2,
        SlotGeometry::kReelY + (static_cast<float>(row) + static_cast<float>(height) / 2) * cellHeight_);
}

void SlotScene::delayCallBack(float seconds, const std::function<void()>& action) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(action)));
}

bool SlotScene::isInFreeSpin() const { return Game::getInstance()->prevFreeSpins > 0; }

void SlotScene::playEffect(const char* path) const { engine::AudioEngine::getInstance()->playEffect(path); }

// ---- touch: a downward swipe on the reels spins ----------------------------------------------

bool SlotScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A touch that starts off the reels, or while spin is disabled, leaves the flag unset, so its
    // end cannot start a spin wherever the finger is lifted.
    if (spinEnabled_ && SlotGeometry::get().reelArea.containsPoint(touch->getLocation())) {
        touchStartedOnReels_ = true;
        touchStart_ = touch->getLocation();
    }
    return true;
}

void SlotScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Spin is tested again because it may have been disabled while the finger was down, for
    // instance by the spin button.
    if (spinEnabled_ && touchStartedOnReels_) {
        const engine::Vec2 delta = touch->getLocation() - touchStart_;
        // Y grows upwards, so a negative delta.y is a downward move, and it must be at least as
        // long as the sideways one. A move of (30, -40) spins and (50, -40) does not; a plain tap
        // has a delta.y of 0 and does nothing. There is no minimum length.
        if (delta.y < 0 && std::fabs(delta.x) <= std::fabs(delta.y)) startSpin();
    }
    touchStartedOnReels_ = false;
}

void SlotScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    touchStartedOnReels_ = false;
}

// ---- lifecycle --------------------------------------------------------------------------------

void SlotScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Done only now because the outgoing scene is still drawn while the transition runs.
    engine::Director::getInstance()->purgeCachedData();
    char sound[64];
    // The fixed part of the path takes 13 characters and the terminator one, so a machine name of
    // up to 50 characters fits whole; snprintf cuts a longer one instead of overrunning the
    // buffer.
    std::snprintf(sound, sizeof(sound), kThemeSoundFormat, slot_->name);
    playEffect(sound);
}

void SlotScene::onExit() {
    // The audio engine is shared between scenes, so sounds still running, looped ones above all,
    // would play on into the next scene. The event listeners stay registered here and go only in
    // the destructor.
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic(false);
    audio->stopAllEffects();
    Layer::onExit();
}
