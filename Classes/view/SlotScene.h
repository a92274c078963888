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
// the spin motion), SlotSceneHud.cpp (the controls, labels and pay lines),
// SlotSceneWin.cpp (the win presentation), SlotSceneRound.cpp (the round end,
// free spins and the side games' returns) and SlotSceneFeatures.cpp (the
// jackpot, jigsaw and flame sequences and displays).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"
#include "kzq/ui/TickDigit.h"
#include "logic/SlotConfig.h"

class CoinNode;
class ExpNode;
class JigsawNode;

namespace engine {
class ClippingNode;
class Event;
class Label;
class LabelAtlas;
class Menu;
class MenuItemImage;
class Node;
class ProgressTimer;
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
    // The tag of the bet hint popup on the scene (one at a time).
    static constexpr int kBetHintTag = 987;
    // The z of popups and of flying sprites.
    static constexpr int kPopupZOrder = 999;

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
    // layer (an experience symbol with its experience digits), or for a negative
    // id the sprite of the entry below.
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
    // The experience one experience symbol gives at Game's level and bet (hundredths).
    static int64_t expSymbolValue();
    // Coin text: no prefix, no grouping, cents when asked for or not zero.
    static std::string coinText(int64_t amount, bool forceCents);
    // An empty label of the experience digits' atlas, anchored at its centre; null on failure.
    static engine::LabelAtlas* createExpDigits();
    // The coin and level displays (forwarded to their nodes); coins < 0: Game's.
    void showCoin(bool animate, int64_t coins);
    void showLevelExp(bool animate);

    // ---- the spin ----
    // Starts a spin: LogicMan::startSpin settles it and the reels run to the new
    // grid; a spin refused for lack of coins opens the out-of-money popup and
    // changes nothing. Nothing while the reels move.
    void startSpin();
    // The spin button: a spin while spin is enabled, else a quick stop.
    void spinBtnCallBack();
    // Lets the moving reels stop as soon as they can: every column at steady
    // speed, the result entering within rows - 1 more shifts (later when a tall
    // filler's upper parts are still to come), no new anticipation.
    void quickStop();

    // ---- the heads-up display ----
    // Spin enabled: swipes, the spin button, the bet and line controls and the
    // line numbers work (the double game only with a double-up stake); disabled:
    // none of them.
    void enableSpin(bool enable);
    // Spin enabled with the spin button alone (flame mode): bet, lines, double
    // game and line numbers stay off.
    void enableSpinButtonOnly();
    // The played lines drawn as a preview with their numbers on, the others
    // hidden and off; then the line count and total bet labels.
    void changeBetLineCount(int lines);
    // Shows or hides pay line i's picture.
    void toggleLine(int line, bool visible);
    // Pay line i's number buttons show their "on" (played) or "off" picture.
    void toggleLineNumber(int line, bool on);
    // Every pay line's picture hidden, its blinking stopped.
    void hideAllLines();
    // The labels from Game: line count, per-line bet, total bet.
    void showBetLineCount();
    void showBet();
    void showTotalBet();
    // Buttons (each plays the click).
    void menuBtnCallBack();
    void decLineBtnCallBack();
    void incLineBtnCallBack();
    void decBetBtnCallBack();
    void incBetBtnCallBack();
    void maxlineBtnCallBack();
    void doubleWinGameBtnCallBack();
    void lineNumberBtnCallBack(engine::Ref* sender);
    // The counters' events: the win label and the jackpot label follow them.
    void onTickShowWin(kzq::WEvent* event);
    void onTickShowJackpot(kzq::WEvent* event);

    // ---- the win presentation ----
    // The win counter counts (animate, 1 s) or jumps to `amount`; a negative
    // amount is the free-spin total in free spins, else the flame-mode total in
    // a flame-mode spin, else the spin's win.
    void showWin(bool animate, int64_t amount);
    void showBetResults();
    // Blinks the sprite: show, fade to 128 and back, wait, hide, wait (1 s a
    // cycle), `times` cycles then the callback (when given); times <= 0: forever.
    void blinkSprite(engine::Node* sprite, int times, const std::function<void()>& callback);
    void showExpSymbol();
    void showCoinFountain();
    // Experience icons fly from `from` to the level node; the callback when the
    // first arrives.
    void showFlyExp(const engine::Vec2& from, const std::function<void()>& callback);
    // `count` sprites of `image` fly along Bezier paths from around `from`
    // (spread points wide) to `to` in 1 s, one every 0.02 s; the callback when
    // the first arrives. Nothing for count < 1.
    void showFlySprite(const std::string& image, float scale, const engine::Vec2& from, float spread,
                       const engine::Vec2& to, int count, const std::function<void()>& callback);
    // The stages: the choice, all winning lines, the bonus lines, the scatters,
    // one winning line after the other.
    void showRoundBlinkStage();
    void showRoundBlinkAllStage();
    void showRoundBlinkBonusStage();
    void showRoundBlinkScatterStage();
    void showRoundBlinkEachStage();
    // After the presentation: free spins welcomed, the next free spin, the end
    // of the free spins, or spin enabled and the next queued event.
    void onRoundEnd();
    // Into the bonus game after its bonus stage: the congratulation, then the game.
    void showBonusWelcome();

    // ---- free spins ----
    // The congratulation for the free spins left; its end starts them.
    void showFreeSpinWelcome();
    // LogicMan::startFreeSpin, which comes back as "kEventTypeFreeSpinStart".
    void prepareFreeSpin();
    // A free-spin column has appeared (it then loops) / disappeared (it goes);
    // after the last column the spin starts / spin is enabled again.
    void onFreeSpinAppear(engine::Node* column);
    void onFreeSpinDisappear(engine::Node* column);
    // The free-spin tab slides out under the top bar (with the spins left) or back.
    void showFreeSpinTab(bool show);
    // The tab's count: the free spins left after the one about to start.
    void showLeftFreeSpin();

    // ---- jackpot, jigsaw and flames ----
    // The displays, each only once the server time is known: the pool (counting
    // over 1 s when animated), the collection's time left, the bulbs of the lit
    // letters (bulb i lit when letter i + 1 is, or forced), the flame meter
    // (progress < 0: Game's; nothing when it is the one shown), the flame
    // collection's time left, flame mode's seconds left.
    void showJackpotCoin(bool animate);
    void showJackpotTime();
    void showJackpotBulbs(bool animate);
    void showJackpotBulb(int index, bool animate, bool force, const std::function<void()>& callback);
    void showFlameProgress(bool animate, int progress);
    void showFlameTime();
    void showFlameModeLeftTime();
    // The flame-mode tab slides out (with its seconds) or back.
    void showFlameFreeSpinTab(bool show);
    // Twenty coins fly from the jackpot to the coin node; the callback when the first arrives.
    void showFlyCoin(const std::function<void()>& callback);
    // The flames of the spin fly to the meter; the callback when the first arrives
    // (at once without a flame).
    void showFlameSymbolMoveAnim(const std::function<void()>& callback);

    // ---- state, for the flows and for tests ----
    bool isSpinEnabled() const { return spinEnabled_; }
    bool isReelsInMotion() const { return reelsInMotion_; }
    bool isAnticipationOn() const { return anticipationOn_; }
    bool isQuickStopRequested() const { return quickStopRequested_; }
    // Spins whose reels have come to rest in this scene.
    int getSpinsStopped() const { return spinsStopped_; }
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
    engine::Node* getEffectLayer() const { return effectLayer_; }
    engine::Node* getFrameLayer() const { return frameLayer_; }
    engine::Node* getFountainLayer() const { return fountainLayer_; }
    engine::Node* getOverlay() const { return overlay_; }
    const std::vector<engine::Sprite*>& getLineImages() const { return lineImages_; }
    // The winning line the each-line stage shows (a pay-line index), -1 before it.
    int getShownLine() const { return shownLine_; }
    const kzq::TickDigit& getWinCounter() const { return winCounter_; }
    const kzq::TickDigit& getJackpotCounter() const { return jackpotCounter_; }
    // The free-spin column sprites (empty while no free spins show).
    const std::vector<engine::Sprite*>& getFreeSpinColumns() const { return freeSpinColumns_; }
    // The flame-mode effect behind the reels, or null.
    engine::Sprite* getFlameEffect() const { return flameEffect_; }
    engine::Node* getBackgroundLayer() const { return bgLayer_; }

    // The controls and labels (null until initUI).
    struct Hud {
        engine::MenuItemImage* menuBtn = nullptr;
        engine::MenuItemImage* decLineBtn = nullptr;
        engine::MenuItemImage* incLineBtn = nullptr;
        engine::MenuItemImage* decBetBtn = nullptr;
        engine::MenuItemImage* incBetBtn = nullptr;
        engine::MenuItemImage* maxlineBtn = nullptr;
        engine::MenuItemImage* doubleWinGameBtn = nullptr;
        engine::MenuItemImage* spinBtn = nullptr;
        engine::Label* lineCountLabel = nullptr;
        engine::Label* betLabel = nullptr;
        engine::Label* totalBetLabel = nullptr;
        engine::Label* totalBetCaption = nullptr;
        engine::Label* winLabel = nullptr;
        engine::Label* jackpotLabel = nullptr;
        engine::Label* jackpotTimeLabel = nullptr;
        engine::Label* flameTimeLabel = nullptr;
        engine::ProgressTimer* flameMeter = nullptr;
        engine::Sprite* freeSpinTab = nullptr;
        engine::Label* freeSpinLabel = nullptr;
        engine::Sprite* flameTab = nullptr;
        engine::Label* flameTabLabel = nullptr;
        std::vector<engine::Sprite*> bulbsOff;
        std::vector<engine::Sprite*> bulbsOn;
        CoinNode* coinNode = nullptr;
        ExpNode* expNode = nullptr;
        JigsawNode* jigsawNode = nullptr;
    };
    const Hud& getHud() const { return hud_; }
    // Pay line i's number buttons and their menus, in pairs (on first, then off).
    const std::vector<engine::MenuItemImage*>& getLineNumberButtons(int line) const {
        return lineNumberButtons_[static_cast<size_t>(line)];
    }
    const std::vector<engine::Menu*>& getLineNumberMenus(int line) const {
        return lineNumberMenus_[static_cast<size_t>(line)];
    }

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
    // Drops the counters' listeners before the counters go (their last "End"
    // must not reach a half-destroyed scene), the game-bus listeners and the
    // ring's references.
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
    // Where a symbol effect runs: over an experience symbol, in the bonus and
    // scatter stages, or in the each-line stage.
    enum class EffectPlace { ExpSymbol, Feature, EachLine };

    // The grid fits the machine (see create); logs the first fault.
    static bool isGridUsable(const SlotConfig& slot, const std::vector<int>& grid);
    void initLayers();
    void initUI();
    void initTopBar();
    void initBottomBar();
    void initTabs();
    void initSymbols();
    void initLines();
    void initLineNumbers();
    void addListeners();
    void playEffect(const char* path) const;
    // The out-of-money popup over the scene, for a spin refused for lack of coins.
    void openOutOfMoneyPopup();
    // A popup of the scene at kPopupZOrder; false (nothing added) for null.
    bool addPopup(engine::Node* popup);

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

    // The experience digits on an experience symbol's sprite, at Game's bet.
    void addExpLabel(engine::Sprite* sprite) const;
    void updateExpLabel(engine::Sprite* sprite) const;
    void onFirstSpinExpFlyingEnd();
    void onFirstSymbolExpFlyingEnd();
    void onOneExpSymbolAnimEndCallBack(engine::Node* copy);
    void coinFountainDelayCallBack(engine::Node* coin, int index);
    // A symbol's effect over a sprite in the effect layer; `done` when a
    // finite effect ends (never for one that runs until the layer is emptied).
    void runSymbolEffect(engine::Sprite* effect, int symbolId, EffectPlace place, const std::function<void()>& done);
    // A copy of a ring sprite's symbol at its place in the effect layer, the
    // ring sprite hidden under it.
    engine::Sprite* coverWithEffectSprite(engine::Sprite* ringSprite, int symbolId);
    int effectTypeOf(int symbolId) const;
    void showRoundBlinkAllCallBack();
    void onRoundBlinkAllStageEndCallBack();
    void showRoundBlinkEachCallBack();
    void onRoundBlinkEachStageEndCallBack();
    void onRoundBlinkOneBonusEndCallBack();
    void onRoundBlinkBonusStageEndCallBack();
    void onRoundBlinkOneScatterEndCallBack();
    void onRoundBlinkScatterStageEndCallBack();
    void onShowExpSymbolEndCallBack();
    // The ring sprite of a grid cell (row, reel) shown again.
    void showRingSprite(int row, int col);
    // Whether flame mode runs or the last spin was a flame-mode spin.
    bool isFlameModeOn() const;

    // Free spins.
    void onFreeSpinCongraPopupClosed(kzq::WEvent* event);
    void onBonusGameCongraPopupClosed(kzq::WEvent* event);
    // The column sprites of free spins: made behind the reels (looping "show"
    // with a pass of `showPass` seconds when built again, else appearing).
    void addFreeSpinColumns(bool appear, float showPass);
    // Plays one of the columns' frame lists ("appear", "show", "disappear") on a
    // column: one pass of `seconds` then `done`, or looping when done is null.
    void playColumnAnimation(engine::Sprite* column, const char* name, float seconds,
                             const std::function<void()>& done);
    // The end of the free spins' columns: spin enabled, then the bonus display
    // again or the next queued event.
    void onFreeSpinColumnsGone();
    // A tab slides out under the top bar or back.
    void slideTab(engine::Sprite* tab, bool show);
    // A congratulation popup at kPopupZOrder whose end runs `closed`; false
    // (nothing shown) when its file cannot be read.
    bool openCongraPopup(const std::string& content, void (SlotScene::*closed)(kzq::WEvent*));

    // The feature sequences.
    // A node over the cell's symbol with the aura turning behind it, in the
    // overlay; null without a symbol there. It remembers the symbol's id.
    engine::Node* addSymbolFlight(const GridCell& cell, int z);
    // The letter's flight to its bulb, then `arrived` with the flying node;
    // false (nothing flies) without a letter on the reels.
    bool showJackpotSymbolMoveAnim(void (SlotScene::*arrived)(engine::Node*));
    void jackpotSymbolMoveEndCallBack(engine::Node* flight);
    void jackpotCompleteMoveEndCallBack(engine::Node* flight);
    void jackpotCompleteBulbOnCallBack();
    void onJackpotPopupClosed(kzq::WEvent* event);
    void jackpotCompleteBulbTintCallBack();
    void onFirstJackpotCoinFlyingEnd();
    void bulbFadeOutEndCallBack(engine::Node* bulb);
    // The jigsaw piece's flight: to the middle, the panel opens, to the panel; then `done`.
    void showJigsawSymbolMoveAnim(const std::function<void()>& done);
    void jigsawSymbolMoveEndCallBack();
    void onJigsawPopupClosed(kzq::WEvent* event);
    void jigsawSymbolCloseCallBack();
    void jigsawCompleteMoveEndCallBack();
    void onJigsawCongraPopupClosed(kzq::WEvent* event);
    void firstFlameSymbolMoveEndCallBack();
    void firstFlameCompleteMoveEndCallBack();
    void onFlameCongraPopupClosed(kzq::WEvent* event);
    void prepareFlameEffect();
    void flameEffectStart();
    void flameEffectStop();
    // The flame-mode effect sprite behind the reels (at full opacity when built again).
    engine::Sprite* addFlameEffect(uint8_t opacity);
    // A scene built while flame mode runs: its effect, tab and spin-only controls.
    void restoreFlameMode();
    // The flame effect's frames, looping.
    void loopFlameEffect();
    // Where a tab rests when it is out.
    float flameTabOutY() const;
    // One of the four win sounds, at random.
    void playWinSound() const;
    // The time left as "hh:mm:ss" (not below 0).
    static std::string clockText(int64_t seconds);
    // The next queued event, from a feature sequence's end.
    static void nextEvent();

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

    Hud hud_;
    kzq::TickDigit jackpotCounter_;
    float fountainStartHeight_ = 0.0f;
    // Per pay line: its number buttons and their menus (pairs), its picture.
    std::vector<std::vector<engine::MenuItemImage*>> lineNumberButtons_;
    std::vector<std::vector<engine::Menu*>> lineNumberMenus_;
    std::vector<engine::Sprite*> lineImages_;
    kzq::TickDigit winCounter_;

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
    int spinsStopped_ = 0;
    bool anticipationOn_ = false;
    bool quickStopRequested_ = false;
    int linesBlinking_ = 0;
    int shownLine_ = -1;
    int bonusEffectsPending_ = 0;
    int scatterEffectsPending_ = 0;
    void (SlotScene::*afterBonusStage_)() = nullptr;
    // Free spins: one column sprite per column while they show (held by the background layer).
    std::vector<engine::Sprite*> freeSpinColumns_;
    // Flame mode: the effect behind the reels (held by the background layer);
    // the meter's progress shown last; a completed meter showed this spin's win.
    engine::Sprite* flameEffect_ = nullptr;
    int flameShown_ = 0;
    bool winShownByFlame_ = false;
};
