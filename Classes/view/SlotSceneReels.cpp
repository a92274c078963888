// The slot scene's reels: the symbol sprites and the per-column rings and
// feeds, and the spin motion that brings every column to rest on Game's grid.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "view/SlotScene.h"

namespace {

// Motion, in pixels and seconds (y up, so downward is negative).
constexpr float kStartAcceleration = -10000.0f;
constexpr float kSteadyVelocity = -1000.0f;
constexpr float kDecelEntryVelocity = -100.0f;
constexpr float kDecelAcceleration = 1000.0f;
// A decelerating column stops once it moves up again within this of its cells.
constexpr float kStopOffset = -1.0f;
// Below this speed an accelerating column has not started to move.
constexpr float kStillVelocity = 0.001f;
// The longest frame step: at the fastest speed a column then moves less than
// the smallest cell height in a frame, so it shifts at most one row per frame.
constexpr float kMaxFrameStep = 0.04f;
// Stop target of column c: (c x kColumnStopStride + 1) x rows.
constexpr double kColumnStopStride = 2.5;
// Anticipation: column j after column c gets ((j - c) x stride + 2) x rows more
// rows and runs faster by kAnticipationSpeed.
constexpr double kAnticipationStride = 2.5;
constexpr double kAnticipationBase = 2.0;
constexpr float kAnticipationSpeed = -200.0f;
// Scatters in the stopped columns that call for anticipation.
constexpr int kAnticipationScatters = 2;

constexpr const char* kSoundClick = "audio/btn_click.mp3";
// The spin's experience icons start at the spin button.
constexpr float kSpinButtonX = 438.0f;
constexpr float kSpinButtonY = 29.0f;
constexpr const char* kMusicSpin = "audio/spin_bg.mp3";
constexpr const char* kSoundStop = "audio/spin_stop.mp3";
constexpr const char* kSoundFeatureStop = "audio/spin_stop2.mp3";
constexpr const char* kSoundDrum = "audio/drum_mode.mp3";

int stopTargetOf(int col, int rows) { return static_cast<int>((col * kColumnStopStride + 1) * rows); }

}  // namespace

// ---- symbol sprites and rings ---------------------------------------------------------------

SlotScene::ActiveSymbol& SlotScene::ringEntry(int row, int col) {
    std::vector<ActiveSymbol>& ring = rings_[static_cast<size_t>(col)];
    const int start = columns_[static_cast<size_t>(col)].rowsShifted;
    return ring[static_cast<size_t>((row + start) % (rows_ + 1))];
}

const SlotScene::ActiveSymbol& SlotScene::getActiveSymbol(int row, int col) const {
    return const_cast<SlotScene*>(this)->ringEntry(row, col);
}

int SlotScene::gridAt(int row, int col) const {
    return Game::getInstance()->reelSymbols[static_cast<size_t>(row * reels_ + col)];
}

SlotScene::ActiveSymbol SlotScene::addSymbolSprite(int id, int row, int col) {
    if (id < 0) return ActiveSymbol{id, row > 0 ? getActiveSymbol(row - 1, col).sprite : nullptr};
    if (id == 0) return ActiveSymbol{};
    engine::Sprite* sprite = engine::Sprite::create(slot_->getSymbolImage(id));
    if (sprite == nullptr) return ActiveSymbol{id, nullptr};
    sprite->setPosition(getSymbolPos(row, col, slot_->symbolHeight(id)));
    symbolLayer_->addChild(sprite);
    if (id == kSymbolExp) addExpLabel(sprite);
    return ActiveSymbol{id, sprite};
}

SlotScene::ActiveSymbol SlotScene::setActiveSymbol(int row, int col, const ActiveSymbol& symbol) {
    ActiveSymbol& entry = ringEntry(row, col);
    if (symbol.sprite != nullptr) symbol.sprite->retain();
    engine::Sprite* old = entry.sprite;
    entry = symbol;
    if (old != nullptr) {
        // The parts of a tall symbol share its sprite: it leaves the screen with the last of them.
        const std::vector<ActiveSymbol>& ring = rings_[static_cast<size_t>(col)];
        const bool stillShown =
            std::any_of(ring.begin(), ring.end(), [old](const ActiveSymbol& other) { return other.sprite == old; });
        if (!stillShown) old->removeFromParent();
        old->release();
    }
    return entry;
}

void SlotScene::genActiveSymbol(int row, int col, int heightLimit) {
    std::deque<int>& feed = feeds_[static_cast<size_t>(col)];
    int id = 0;
    if (!feed.empty()) {
        id = feed.front();
        feed.pop_front();
    } else {
        id = slot_->genSymbol(Game::getInstance()->symbolProbGroup, col, false, heightLimit, std::set<int>());
        for (int part = 1; part < slot_->symbolHeight(id); ++part) feed.push_back(-id);
    }
    setActiveSymbol(row, col, addSymbolSprite(id, row, col));
}

void SlotScene::initSymbols() {
    for (Column& column : columns_) column.rowsShifted = 0;
    for (int col = 0; col < reels_; ++col) {
        std::deque<int>& feed = feeds_[static_cast<size_t>(col)];
        feed.clear();
        // The upper parts of tall symbols that stick out above the visible rows.
        for (int row = rows_; row < 2 * rows_ && gridAt(row, col) != 0; ++row) feed.push_back(gridAt(row, col));
    }
    for (int col = 0; col < reels_; ++col) {
        for (int row = 0; row < rows_; ++row) setActiveSymbol(row, col, addSymbolSprite(gridAt(row, col), row, col));
        genActiveSymbol(rows_, col, columns_[static_cast<size_t>(col)].stopTarget);
    }
}

void SlotScene::moveColumn(int col, float dy) {
    for (int row = 0; row <= rows_; ++row) {
        const ActiveSymbol& entry = ringEntry(row, col);
        // The bottom entry always moves: the base of its tall symbol may have left the ring.
        if (entry.sprite != nullptr && (row == 0 || entry.id > 0)) {
            entry.sprite->setPositionY(entry.sprite->getPositionY() + dy);
        }
    }
}

void SlotScene::snapColumn(int col) {
    for (int row = 0; row <= rows_; ++row) {
        const ActiveSymbol& entry = ringEntry(row, col);
        if (entry.sprite != nullptr && entry.id > 0) {
            entry.sprite->setPosition(getSymbolPos(row, col, slot_->symbolHeight(entry.id)));
        }
    }
}

// ---- spin start -----------------------------------------------------------------------------

void SlotScene::startSpin() {
    if (reelsInMotion_) return;
    if (LogicMan::getInstance()->startSpin() == LogicMan::kSpinNoCoins) {
        openOutOfMoneyPopup();
        return;
    }
    columnsStopped_ = 0;
    anticipationOn_ = false;
    quickStopRequested_ = false;
    for (int col = 0; col < reels_; ++col) {
        Column& column = columns_[static_cast<size_t>(col)];
        // The win presentation may have hidden symbols under their effects.
        for (int row = 0; row < rows_; ++row) {
            const ActiveSymbol& entry = ringEntry(row, col);
            if (entry.sprite != nullptr) entry.sprite->setVisible(true);
        }
        column.acceleration = kStartAcceleration;
        column.velocity = 0.0f;
        column.offset = 0.0f;
        column.state = kSpinStateAccelerating;
        column.stopTarget = stopTargetOf(col, rows_);
        if (column.rowsShifted != 0) {
            std::vector<ActiveSymbol>& ring = rings_[static_cast<size_t>(col)];
            std::rotate(ring.begin(), ring.begin() + column.rowsShifted % (rows_ + 1), ring.end());
            column.rowsShifted = 0;
        }
    }
    onSpinStart();
}

void SlotScene::onSpinStart() {
    reelsInMotion_ = true;
    enableSpin(false);
    // While the reels move the spin button is the quick stop.
    if (hud_.spinBtn != nullptr) hud_.spinBtn->setEnabled(true);
    // The last presentation ends here: its stages run on these layers and the line pictures.
    frameLayer_->removeAllChildrenWithCleanup(true);
    effectLayer_->removeAllChildrenWithCleanup(true);
    hideAllLines();
    linesBlinking_ = 0;
    shownLine_ = -1;
    bonusEffectsPending_ = 0;
    scatterEffectsPending_ = 0;
    const Game* game = Game::getInstance();
    if (!isInFreeSpin() && !game->flameMode) winCounter_.stop(0);
    winShownByFlame_ = false;
    showFlyExp(engine::Vec2(kSpinButtonX, kSpinButtonY), [this] { onFirstSpinExpFlyingEnd(); });
    playEffect(kSoundClick);
    engine::AudioEngine::getInstance()->playBackgroundMusic(kMusicSpin, true);
    scheduleUpdate();
}

void SlotScene::spinBtnCallBack() {
    if (spinEnabled_) {
        startSpin();
    } else {
        quickStop();
    }
}

void SlotScene::quickStop() {
    if (!reelsInMotion_ || quickStopRequested_) return;
    quickStopRequested_ = true;
    if (hud_.spinBtn != nullptr) hud_.spinBtn->setEnabled(false);
    for (int col = 0; col < reels_; ++col) {
        Column& column = columns_[static_cast<size_t>(col)];
        if (column.state == kSpinStateAccelerating) {
            column.velocity = kSteadyVelocity;
            column.acceleration = 0.0f;
            column.state = kSpinStateSteady;
        }
        if (column.stopTarget >= column.rowsShifted + rows_) {
            // The upper parts of a tall filler already drawn enter before the
            // result, so the settled grid is what comes to rest, whole.
            const int pending = static_cast<int>(feeds_[static_cast<size_t>(col)].size());
            column.stopTarget = std::max(column.rowsShifted + rows_ - 1, column.rowsShifted + 1 + pending);
        }
    }
}

// ---- per-frame motion -----------------------------------------------------------------------

void SlotScene::update(float dt) {
    if (!reelsInMotion_) return;
    const float step = std::min(dt, kMaxFrameStep);
    for (int col = 0; col < reels_ && reelsInMotion_; ++col) {
        switch (columns_[static_cast<size_t>(col)].state) {
            case kSpinStateDecelerating: updateInDecelState(step, col); break;
            case kSpinStateSteady: updateInSteadyState(step, col); break;
            case kSpinStateAccelerating: updateInAccelState(step, col); break;
            case kSpinStateStopped: break;
        }
    }
}

void SlotScene::updateInAccelState(float dt, int col) {
    Column& column = columns_[static_cast<size_t>(col)];
    bool shiftDue = false;
    if (std::fabs(column.velocity) > kStillVelocity) {
        const float d = column.velocity * dt;
        moveColumn(col, d);
        column.offset += d;
        if (column.offset <= -cellHeight_) {
            column.offset += cellHeight_;
            shiftDue = true;
        }
    }
    column.velocity += column.acceleration * dt;
    if (column.velocity <= kSteadyVelocity) {
        column.velocity = kSteadyVelocity;
        column.acceleration = 0.0f;
        column.state = kSpinStateSteady;
    }
    if (shiftDue) spinOneRow(col);
}

void SlotScene::updateInSteadyState(float dt, int col) {
    Column& column = columns_[static_cast<size_t>(col)];
    const float d = column.velocity * dt;
    moveColumn(col, d);
    column.offset += d;
    if (column.offset <= -cellHeight_) {
        column.offset += cellHeight_;
        spinOneRow(col);
    }
}

void SlotScene::updateInDecelState(float dt, int col) {
    Column& column = columns_[static_cast<size_t>(col)];
    const float d = column.velocity * dt;
    column.offset += d;
    column.velocity += column.acceleration * dt;
    if (column.velocity >= 0 && column.offset >= kStopOffset) {
        column.state = kSpinStateStopped;
        snapColumn(col);
        onColSpinEnd();
        return;
    }
    moveColumn(col, d);
}

void SlotScene::spinOneRow(int col) {
    Column& column = columns_[static_cast<size_t>(col)];
    column.rowsShifted += 1;
    const int shifted = column.rowsShifted;
    const int target = column.stopTarget;
    if (shifted < target) {
        // The height limit keeps a tall filler out of the result rows.
        genActiveSymbol(rows_, col, target - shifted);
    } else if (shifted < target + rows_) {
        // Result rows enter bottom row first; row k reaches logical row k when the column stops.
        setActiveSymbol(rows_, col, addSymbolSprite(gridAt(shifted - target, col), rows_, col));
    } else {
        column.state = kSpinStateDecelerating;
        column.velocity = kDecelEntryVelocity;
        column.acceleration = kDecelAcceleration;
        std::deque<int>& feed = feeds_[static_cast<size_t>(col)];
        for (int row = rows_; row < 2 * rows_ && gridAt(row, col) != 0; ++row) feed.push_back(gridAt(row, col));
        genActiveSymbol(rows_, col, target);
        if (slot_->anticipationStartReel >= 0) {
            bool feature = false;
            for (int row = 0; row < rows_; ++row) {
                const int id = std::abs(gridAt(row, col));
                feature = feature || id == kSymbolBonus || id == kSymbolScatter;
            }
            const bool maskSet = (slot_->stopSoundReelMask & (1 << col)) != 0;
            playEffect(feature && maskSet ? kSoundFeatureStop : kSoundStop);
            if (!quickStopRequested_ && !anticipationOn_ && col >= slot_->anticipationStartReel && col < reels_ - 1 &&
                isAnticipationDue(col)) {
                startAnticipation(col);
            }
        }
    }
    const ActiveSymbol& top = ringEntry(rows_, col);
    if (top.id > 0 && top.sprite != nullptr) top.sprite->setPositionY(top.sprite->getPositionY() + column.offset);
}

bool SlotScene::isAnticipationDue(int col) const {
    int scatters = 0;
    // Rows holding a bonus symbol, per column.
    std::vector<std::vector<int>> bonusRows(static_cast<size_t>(col + 1));
    for (int c = 0; c <= col; ++c) {
        for (int row = 0; row < rows_; ++row) {
            const int id = std::abs(gridAt(row, c));
            if (id == kSymbolScatter) ++scatters;
            if (id == kSymbolBonus) bonusRows[static_cast<size_t>(c)].push_back(row);
        }
    }
    if (scatters >= kAnticipationScatters) return true;
    for (const LineConfig& line : slot_->scheme->lines) {
        if (static_cast<int>(line.rows.size()) <= col) continue;
        for (int left = 0; left <= col; ++left) {
            for (int right = left + 1; right <= col; ++right) {
                const auto& leftRows = bonusRows[static_cast<size_t>(left)];
                const auto& rightRows = bonusRows[static_cast<size_t>(right)];
                const bool onLeft =
                    std::find(leftRows.begin(), leftRows.end(), line.rows[static_cast<size_t>(left)]) != leftRows.end();
                const bool onRight = std::find(rightRows.begin(), rightRows.end(),
                                               line.rows[static_cast<size_t>(right)]) != rightRows.end();
                if (onLeft && onRight) return true;
            }
        }
    }
    return false;
}

void SlotScene::startAnticipation(int col) {
    anticipationOn_ = true;
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    playEffect(kSoundDrum);
    for (int later = col + 1; later < reels_; ++later) {
        Column& column = columns_[static_cast<size_t>(later)];
        column.stopTarget += static_cast<int>(((later - col) * kAnticipationStride + kAnticipationBase) * rows_);
        column.velocity += kAnticipationSpeed;
    }
}

// ---- spin end -------------------------------------------------------------------------------

void SlotScene::onColSpinEnd() {
    ++columnsStopped_;
    if (columnsStopped_ >= reels_) onSpinEnd();
}

void SlotScene::onSpinEnd() {
    reelsInMotion_ = false;
    unscheduleUpdate();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->stopAllEffects();
    enableSpin(false);
    ++spinsStopped_;
    LogicMan::getInstance()->checkDelayedEvent();
}
