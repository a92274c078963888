// The slot play scene of the current machine: reels, pay lines, win
// presentation, free spins and the feature displays, built from Game alone.
//
// It only animates what LogicMan::startSpin has already settled in Game: the
// reels run to Game's grid, and when they stop the scene hands over to the
// result queue (LogicMan::checkDelayedEvent), whose events it plays one at a
// time, each asking for the next when it is done. It keeps nothing between
// visits: every entry and every return from a side game builds a new one.
// Game thread only. The implementation is split by concern: SlotScene.cpp (the
// frame, listeners, touch, lifecycle), SlotSceneReels.cpp (the symbol rings and
// the spin motion), SlotSceneHud.cpp (the controls and labels) and
// SlotSceneResults.cpp (the result events).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"

struct SlotConfig;

namespace engine {
class ClippingNode;
class Event;
class Menu;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
namespace kzq {
class WEvent;
}

class SlotScene : public engine::Layer {
public:
    // One entry of a column's symbol ring: the symbol id (negative for a cell
    // covered by the tall symbol whose base lies below it, 0 for none) and the
    // sprite that shows it (every entry of one tall symbol holds the same one).
    struct ActiveSymbol {
        int id = 0;
        engine::Sprite* sprite = nullptr;
    };
    // The motion state of one column.
    enum SpinState {
        kSpinStateAccelerating = 0,
        kSpinStateSteady = 1,
        kSpinStateDecelerating = 2,
        kSpinStateStopped = 3,
    };

    // A new autoreleased scene holding a new slot scene; null (with an
    // "error:" line) when the slot scene cannot be built.
    static engine::Scene* scene();
    // A new autoreleased slot scene for Game's current machine and grid; null,
    // with an "error:" line, when there is no machine, the machine has no reel
    // layout, or the grid does not fit the machine (a size that is not
    // 2 x rows x reels, a symbol the machine lacks, a tall symbol's part without
    // its base below it).
    static SlotScene* create();
    bool init() override;

    // ---- the frame ----
    // The centre of a symbol of `height` rows whose base cell is (row, col).
    engine::Vec2 getSymbolPos(int row, int col, int height) const;
    // The ring entry shown at logical row `row` (0 bottom .. rows, the hidden
    // row above the reels) of column `col`.
    const ActiveSymbol& getActiveSymbol(int row, int col) const;
    // A ring entry for symbol `id` at (row, col): a new sprite in the symbol
    // layer, or for a negative id the sprite of the entry below.
    ActiveSymbol addSymbolSprite(int id, int row, int col);
    // Stores the entry at (row, col), retaining its sprite; the sprite it
    // replaces is released and taken off the screen once no entry holds it.
    // Returns the stored entry.
    ActiveSymbol setActiveSymbol(int row, int col, const ActiveSymbol& symbol);
    // Fills (row, col) with the next id of the column's feed, or a random filler
    // at most heightLimit rows high (0 or less: any height) whose upper parts
    // then wait in the feed.
    void genActiveSymbol(int row, int col, int heightLimit);
    // Runs the action after `seconds` on the scene (it stops with the scene).
    void delayCallBack(float seconds, const std::function<void()>& action);
    // Whether Game was in free spins before the last spin.
    bool isInFreeSpin() const;

    // ---- the spin ----
    // Starts a spin: LogicMan::startSpin settles it and the reels run to the new
    // grid. Nothing while the reels move.
    void startSpin();
    // The spin button: a spin while spin is enabled, else a quick stop.
    void spinBtnCallBack();
    // Lets the moving reels stop as soon as they can: every column at steady
    // speed, the result entering within rows - 1 more shifts (later when a tall
    // filler's upper parts are still to come), no new anticipation.
    void quickStop();
    // Spin enabled: the spin button, the bet and line controls and swipes work.
    void enableSpin(bool enable);

    // ---- state, for the flows and for tests ----
    bool isSpinEnabled() const { return spinEnabled_; }
    bool isReelsInMotion() const { return reelsInMotion_; }
    bool isAnticipationOn() const { return anticipationOn_; }
    bool isQuickStopRequested() const { return quickStopRequested_; }
    SpinState getSpinState(int col) const { return columns_[static_cast<size_t>(col)].state; }
    // Rows that have passed through the column since its spin started.
    int getRowsShifted(int col) const { return columns_[static_cast<size_t>(col)].rowsShifted; }
    // The rows-shifted count at which the first result row enters the column.
    int getStopTarget(int col) const { return columns_[static_cast<size_t>(col)].stopTarget; }
    // Pixels per second, downward negative.
    float getVelocity(int col) const { return columns_[static_cast<size_t>(col)].velocity; }
    // The ids still waiting to enter the column from the top.
    const std::deque<int>& getFeed(int col) const { return feeds_[static_cast<size_t>(col)]; }
    const SlotConfig* getSlotConfig() const { return slot_; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    engine::Node* getSymbolLayer() const { return symbolLayer_; }
    engine::MenuItemImage* getSpinButton() const { return spinBtn_; }

    // ---- engine hooks ----
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // ---- listeners on the game's events ----
    void onEnterSlot(kzq::WEvent* event);
    void onShowBetResults(kzq::WEvent* event);
    void onBonusGameEnd(kzq::WEvent* event);
    void onFreeSpinStart(kzq::WEvent* event);
    void onFreeSpinEnd(kzq::WEvent* event);
    void onDoubleWinGameEnd(kzq::WEvent* event);
    void onJigsawBonusGameEnd(kzq::WEvent* event);
    void onBetLevelChanged(kzq::WEvent* event);
    void onBetLineChanged(kzq::WEvent* event);
    void onBigWin(kzq::WEvent* event);
    void onJackpotCoinChanged(kzq::WEvent* event);
    void onJackpotSymbol(kzq::WEvent* event);
    void onJigsawSymbol(kzq::WEvent* event);
    void onJigsawCompleted(kzq::WEvent* event);
    void onFlameSymbol(kzq::WEvent* event);
    void onFlameComplete(kzq::WEvent* event);
    void onFlameExpire(kzq::WEvent* event);
    void onFlameModeExpire(kzq::WEvent* event);
    void onUpdateTime(kzq::WEvent* event);
    void onJackpotExpire(kzq::WEvent* event);
    void onJackpotComplete(kzq::WEvent* event);
    void onTotalBetChanged(kzq::WEvent* event);

protected:
    template <class T>
    friend T* createNode();
    SlotScene() = default;
    ~SlotScene() override;

private:
    // One column's motion, units pixels and seconds, downward negative.
    struct Column {
        float acceleration = 0.0f;
        float velocity = 0.0f;
        // How far the sprites moved down since the last row shift, in (-cell height, 0].
        float offset = 0.0f;
        SpinState state = kSpinStateStopped;
        // Also the ring's start index.
        int rowsShifted = 0;
        int stopTarget = 0;
    };

    // The grid fits the machine (see create); logs the first fault.
    static bool isGridUsable(const SlotConfig& slot, const std::vector<int>& grid);
    void initLayers();
    void initUI();
    void initSymbols();
    void addListeners();
    void playEffect(const char* path) const;
    // The out-of-money popup over the scene, for a spin refused for lack of coins.
    void openOutOfMoneyPopup();

    ActiveSymbol& ringEntry(int row, int col);
    // Moves the column's sprites by dy, each once (a tall symbol's parts share a sprite).
    void moveColumn(int col, float dy);
    void onSpinStart();
    void updateInAccelState(float dt, int col);
    void updateInSteadyState(float dt, int col);
    void updateInDecelState(float dt, int col);
    // One row has passed through the column: a new top entry (filler, result row
    // or what lies above the result) and, once the result is in, the
    // deceleration, the stop sound and the anticipation check.
    void spinOneRow(int col);
    // Whether the result rows of columns 0 .. col call for anticipation.
    bool isAnticipationDue(int col) const;
    void startAnticipation(int col);
    // Puts the column's sprites exactly on their cells.
    void snapColumn(int col);
    void onColSpinEnd();
    void onSpinEnd();
    // The grid cell (row, col) of Game's last spin.
    int gridAt(int row, int col) const;

    const SlotConfig* slot_ = nullptr;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
    int rows_ = 0;
    int reels_ = 0;

    // The layer stack (children of the scene or of the clipping and overlay nodes).
    engine::Node* bgLayer_ = nullptr;
    engine::Node* overlay_ = nullptr;
    engine::ClippingNode* reelClipping_ = nullptr;
    engine::Node* symbolLayer_ = nullptr;
    engine::Node* effectLayer_ = nullptr;
    engine::Node* frameLayer_ = nullptr;
    engine::Node* topBarLayer_ = nullptr;
    engine::Node* bottomBarLayer_ = nullptr;
    engine::Node* fountainLayer_ = nullptr;
    engine::Node* lineLayer_ = nullptr;
    engine::Node* lineNumberLayer_ = nullptr;
    engine::Node* tabLayer_ = nullptr;

    engine::MenuItemImage* spinBtn_ = nullptr;

    bool spinEnabled_ = true;
    bool reelsInMotion_ = false;
    bool touchStartedOnReels_ = false;
    engine::Vec2 touchStart_;

    // Per column: rows + 1 entries used as a circular buffer (logical row r at
    // entry (r + rows shifted) mod (rows + 1)), the feed, the motion.
    std::vector<std::vector<ActiveSymbol>> rings_;
    std::vector<std::deque<int>> feeds_;
    std::vector<Column> columns_;

    int columnsStopped_ = 0;
    bool anticipationOn_ = false;
    bool quickStopRequested_ = false;
};
