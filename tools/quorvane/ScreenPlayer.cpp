/*
 * Plays a slot machine through its real screens by reading the node tree and sending touches. play
 * repeats frame until the phase is Done or a stall is recorded. Each frame advances the engine by
 * one fixed step, builds a View, lets observe update counters and phase, tests for a stall, and
 * then lets act make the player's next move. The phase goes from Lobby through Spinning and
 * Leaving to Done. Pauses and limits are counted in frames, so they do not depend on how fast the
 * frames run.
 */
#include "ScreenPlayer.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "BonusPlayer.h"
#include "ScreenShots.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventTouch.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/ui/FlashModalLayer.h"
#include "kzq/ui/ModalLayer.h"
#include "kzq/ui/TickDigit.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "view/AdjustBetHintPopup.h"
#include "view/BonusNode.h"
#include "view/DailyBonusPopup.h"
#include "view/DiscountPopup.h"
#include "view/FlameSymbolPopup.h"
#include "view/JackpotSymbolPopup.h"
#include "view/JigsawSymbolPopup.h"
#include "view/LevelUpPopup.h"
#include "view/LobbyScene.h"
#include "view/MenuPopup.h"
#include "view/OutOfMoneyPopup.h"
#include "view/SlotNode.h"
#include "view/SlotScene.h"
#include "view/VersionUpdatePopup.h"
#include "view/bonus/AerospaceBonusScene.h"
#include "view/bonus/BonusScene.h"
#include "view/bonus/CandyBonusScene.h"
#include "view/bonus/ChristmasBonusScene.h"
#include "view/bonus/DoubleWinScene.h"
#include "view/bonus/EgyptBonusScene.h"
#include "view/bonus/ForestBonusScene.h"
#include "view/bonus/FruitBonusScene.h"
#include "view/bonus/HallowmasBonusScene.h"
#include "view/bonus/JewelBonusScene.h"
#include "view/bonus/JigsawBonusLayer.h"
#include "view/bonus/MagicBonusScene.h"
#include "view/bonus/PirateBonusScene.h"
#include "view/bonus/SeaBonusScene.h"

using engine::testing::NodeFinder;

namespace {

// A player's pause between two touches, and before touching what just came in.
constexpr int64_t kTouchGapFrames = 12;
// A popup is looked at (and pictured) once it has popped in.
constexpr int64_t kPopupSettleFrames = 30;
// A scene is pictured once it has settled after its entrance (the lobby's curtain
// takes 1.2 s to open), or before the player first touches it, whichever comes first.
constexpr int64_t kSceneSettleFrames = 80;
// The lobby is looked at for a second before the tile is chosen.
constexpr int64_t kLobbyPauseFrames = 60;
// The daily bonus's icons land before the popup is closed.
constexpr int64_t kDailyBonusCloseFrames = 150;
// A swipe on the reels: down the reel area.
const engine::Vec2 kSwipeFrom(240, 250);
const engine::Vec2 kSwipeTo(240, 120);
// A drag of the lobby's strip, and where a tile counts as in view.
constexpr float kStripY = 160.0f;
constexpr float kStripDrag = 240.0f;
constexpr int kDragMoves = 10;
constexpr float kTileMargin = 60.0f;
// The double-up guess: the first card of the upper row (the colour, doubling).
constexpr size_t kDoubleUpCard = 4;
// The counters' clock at the start of the play, milliseconds.
constexpr int64_t kCounterClockStartMs = 1700000000000;

// The node is dereferenced so that typeid gives its actual class rather than Node. The demangled
// text is allocated with malloc and must be freed here, after it has been copied; if demangling
// fails, the mangled name is used.
std::string className(const engine::Node* node) {
    if (node == nullptr) return "nothing";
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string text = status == 0 && name != nullptr ? name : mangled;
    std::free(name);
    return text;
}

std::string clockText(double seconds) {
    // Fractions of a second are cut off: 3725.9 gives 1:02:05.
    const auto whole = static_cast<int64_t>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64 ":%02" PRId64 ":%02" PRId64, whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// look relies on this to keep popups apart from the main layer, so a new kind of popup that is no
// ModalLayer has to be added here, as the bet hint is.
bool isPopup(const engine::Node* node) {
    return dynamic_cast<const kzq::ModalLayer*>(node) != nullptr ||
           dynamic_cast<const AdjustBetHintPopup*>(node) != nullptr;
}

// A popup that waits for a touch; the others (flash popups, the bet hint) leave by themselves.
bool waitsForTouch(const engine::Node* node) {
    return dynamic_cast<const kzq::ModalLayer*>(node) != nullptr &&
           dynamic_cast<const kzq::FlashModalLayer*>(node) == nullptr;
}

// A node that is neither a control nor a menu item has no enabled state and counts as enabled, so
// canTap works for plain nodes too.
bool enabled(const engine::Node* node) {
    if (const auto* control = dynamic_cast<const engine::Control*>(node)) return control->isEnabled();
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->isEnabled();
    return true;
}

// The middle is taken in the node's own space and then converted, so the position and scale of its
// parents are included.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The themed bonus views by their logic: each plays by its own buttons.
template <class Pick>
engine::ControlButton* firstClosedSymbol(engine::Node* game, bool& found) {
    // found and the returned button answer different questions. A null button with found set means
    // that this is the right view but nothing can be pressed now, so the caller waits; with found
    // unset the caller tries the next type.
    auto* view = dynamic_cast<Pick*>(game);
    if (view == nullptr) return nullptr;
    found = true;
    const auto& closed = view->board().closedSymbols();
    return closed.empty() ? nullptr : closed.front();
}

template <class HiLo>
engine::ControlButton* hiLoGuess(engine::Node* game, bool& found) {
    auto* view = dynamic_cast<HiLo*>(game);
    if (view == nullptr) return nullptr;
    found = true;
    // While the digit rolls there is nothing to guess on, so no button is offered until it has
    // come to rest.
    if (view->game().over() || view->board().rolling()) return nullptr;
    // Shares its rule with the headless player, so both guess alike on the same digit.
    return BonusPlayer::guessesHigher(view->game().digit()) ? view->higherButton : view->lowerButton;
}

template <class MatchTwo>
engine::Node* firstClosedTile(engine::Node* game, bool& found) {
    auto* view = dynamic_cast<MatchTwo*>(game);
    if (view == nullptr) return nullptr;
    found = true;
    const int level = view->game().level();
    // The level can lie outside the button lists, and the index is checked before it is used; the
    // caller then waits.
    if (level < 0 || static_cast<size_t>(level) >= view->levelButtons.size()) return nullptr;
    for (engine::Node* tile : view->levelButtons[static_cast<size_t>(level)]) {
        // The list can hold nodes that are not buttons; those are passed over, as are hidden and
        // disabled tiles.
        if (dynamic_cast<engine::ControlButton*>(tile) != nullptr && tile->isVisibleUpwards() && enabled(tile)) {
            return tile;
        }
    }
    return nullptr;
}

}  // namespace

ScreenPlayer::ScreenPlayer(FILE* out, const Options& options) : out_(out), options_(options) {
    if (!options_.screenshotDir.empty()) shots_ = std::make_unique<ScreenShots>(options_.screenshotDir);
    // The game clock and the counters move with the frames, so the play is the
    // same however fast the frames run.
    engine::Director* director = engine::Director::getInstance();
    // Both values are captured by copy, so the game clock goes on from where it stood without a
    // jump. With an up time of 5000 and an elapsed time of 2.0 at the start, an elapsed time of
    // 3.7 reads as 5001.
    const int64_t upTime = Game::getUpTime();
    const double start = director->getElapsedTime();
    Game::setUpTimeSource([upTime, start] {
        return upTime + static_cast<int64_t>(std::floor(engine::Director::getInstance()->getElapsedTime() - start));
    });
    // The counters need milliseconds and therefore get their own source; it rounds to the nearest
    // one, so 16.67 ms after the start reads as 17.
    kzq::TickDigit::setTimeSource([start] {
        const double ms = (engine::Director::getInstance()->getElapsedTime() - start) * 1000.0;
        return kCounterClockStartMs + static_cast<int64_t>(std::llround(ms));
    });
    const Game* game = Game::getInstance();
    coinsAtStart_ = game->coins;
    levelAtStart_ = game->level;
}

ScreenPlayer::~ScreenPlayer() { kzq::TickDigit::setTimeSource(nullptr); }

double ScreenPlayer::gameSeconds() const { return static_cast<double>(frame_) * kFrameSeconds; }

void ScreenPlayer::note(const std::string& text) {
    std::fprintf(out_, "        [%s] %s\n", clockText(gameSeconds()).c_str(), text.c_str());
}

void ScreenPlayer::picture(const std::string& caption) {
    // Callers need not ask whether pictures are wanted: without a screenshot folder this does
    // nothing.
    if (!shots_) return;
    char text[64];
    std::snprintf(text, sizeof text, "frame %" PRId64 ", %s", frame_, clockText(gameSeconds()).c_str());
    shots_->take(caption, text);
}

void ScreenPlayer::takeScenePicture() {
    // A negative frame means that no scene picture is due. It is reset before the picture is
    // taken, so the many callers together give each scene at most one.
    if (scenePictureFrame_ < 0) return;
    scenePictureFrame_ = -1;
    picture(sceneCaption_);
}

// ---- touches --------------------------------------------------------------------------------

bool ScreenPlayer::canTap(const engine::Node* node) const {
    // Accepts null, so callers can pass a button they have not checked. The node must also hang in
    // a tree, be visible together with its parents, be enabled, and have its centre inside the
    // window, because tap touches exactly that centre.
    if (node == nullptr || node->getParent() == nullptr || !node->isVisibleUpwards() || !enabled(node)) return false;
    const engine::Vec2 at = centreOf(node);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return at.x >= 0 && at.y >= 0 && at.x <= window.width && at.y <= window.height;
}

void ScreenPlayer::tapAt(const engine::Vec2& point) {
    // Comes before the touch, which may change the scene at once.
    takeScenePicture();
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    // Both phases go out in the same frame at the same point, so the touch is a press without
    // movement.
    touches->dispatchTouch(engine::EventTouch::Phase::Began, 0, point);
    touches->dispatchTouch(engine::EventTouch::Phase::Ended, 0, point);
    lastTouch_ = frame_;
}

void ScreenPlayer::tap(const engine::Node* node) { tapAt(centreOf(node)); }

void ScreenPlayer::drag(const engine::Vec2& from, const engine::Vec2& to) {
    takeScenePicture();
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->dispatchTouch(engine::EventTouch::Phase::Began, 0, from);
    // The finger slows to a point's step before it lifts, so what it drags
    // comes to rest where it was let go instead of gliding on.
    const engine::Vec2 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // Stops one point short of the goal. From (240, 250) to (240, 120) the length is 130 and last
    // is (240, 121), so ten moves of 12.9 points are followed by one of a single point. A drag of
    // one point or less stays at its start until that final move, which also keeps a zero length
    // out of the division.
    const engine::Vec2 last = length > 1.0f ? to - way * (1.0f / length) : from;
    for (int i = 1; i <= kDragMoves; ++i) {
        touches->dispatchTouch(engine::EventTouch::Phase::Moved, 0,
                               from + (last - from) * (static_cast<float>(i) / kDragMoves));
    }
    touches->dispatchTouch(engine::EventTouch::Phase::Moved, 0, to);
    touches->dispatchTouch(engine::EventTouch::Phase::Ended, 0, to);
    lastTouch_ = frame_;
}

// ---- the play -------------------------------------------------------------------------------

ScreenPlayer::View ScreenPlayer::look() const {
    View view;
    view.scene = engine::Director::getInstance()->getRunningScene();
    if (view.scene == nullptr) return view;
    for (engine::Node* child : view.scene->getChildren()) {
        if (isPopup(child)) {
            view.popups.push_back(child);
        } else if (view.main == nullptr && dynamic_cast<engine::Layer*>(child) != nullptr) {
            // The first layer that is no popup is the main one; later layers of the scene are
            // ignored.
            view.main = child;
        }
    }
    if (view.main != nullptr) {
        // Popups can hang on the scene or on its main layer, so both lists of children are
        // gathered before sorting.
        for (engine::Node* child : view.main->getChildren()) {
            if (isPopup(child)) view.popups.push_back(child);
        }
    }
    // Oldest first. act walks the list backwards to reach the popup in front, so this order must
    // be kept.
    std::stable_sort(view.popups.begin(), view.popups.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    if (dynamic_cast<LobbyScene*>(view.main) != nullptr) {
        view.name = "lobby";
    } else if (dynamic_cast<SlotScene*>(view.main) != nullptr) {
        view.name = "machine " + std::to_string(Game::getInstance()->curSlotId);
    } else {
        // With no main layer the name becomes "nothing", the text className gives for null.
        view.name = className(view.main);
    }
    return view;
}

bool ScreenPlayer::play() {
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(options_.machine);
    if (slot == nullptr) {
        std::fprintf(out_, "stopped: no machine %d\n", options_.machine);
        return false;
    }
    if (options_.transcript) std::fputs(SpinRunner::legend(options_.machine).c_str(), out_);
    while (phase_ != Phase::Done && stall_.empty()) frame();
    if (shots_ && stall_.empty()) {
        // The play ended as the lobby came in: it settles for its picture, on frames
        // the play does not count.
        while (scenePictureFrame_ >= 0 && frame_ < scenePictureFrame_) {
            // The engine is stepped directly instead of through frame, so no touch is sent and
            // neither the counters nor the frame times change.
            engine::Director::getInstance()->mainLoop(static_cast<float>(kFrameSeconds));
            // Still advanced, because the loop's end and the picture's caption both depend on it.
            ++frame_;
        }
        takeScenePicture();
    }
    if (shots_) {
        shots_->writeIndex("quorvane: machine " + std::to_string(options_.machine) + ", " +
                           std::to_string(spinsStopped_) + " spins through the screens");
    }
    return stall_.empty();
}

void ScreenPlayer::frame() {
    const auto begin = std::chrono::steady_clock::now();
    engine::Director::getInstance()->mainLoop(static_cast<float>(kFrameSeconds));
    // Only the engine's step is timed; the player's own looking, touching and picture taking
    // happen outside this span.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    ++frame_;
    const View view = look();
    totalMs_ += ms;
    times_.frames = frame_;
    times_.meanMs = totalMs_ / static_cast<double>(frame_);
    if (ms > times_.worstMs) {
        times_.worstMs = ms;
        times_.worstFrame = frame_;
        // The view is read after the step, so a slow step that brings in a scene is listed under
        // the new scene.
        times_.worstScene = view.name;
    }
    // observe goes first so that a change seen in this frame restarts the stall clock before
    // checkStall reads it.
    observe(view);
    checkStall(view);
    if (!stall_.empty() || phase_ == Phase::Done) return;
    // Cleared only after checkStall, which reports the reason left by the frame before.
    waitingFor_.clear();
    act(view);
}

void ScreenPlayer::observe(const View& view) {
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    bool changed = false;

    // Scene changes: noted once the new scene runs, pictured once it has settled.
    const uint64_t arrival = view.main != nullptr ? view.main->getOrderOfArrival() : 0;
    if (engine::Director::getInstance()->getRunningTransition() != nullptr) {
        takeScenePicture();  // the scene leaves before it settled
    }
    // The pointer alone is not enough: the main layer can be replaced inside the same scene, and a
    // new scene can get the address of a deleted one. The order of arrival tells these apart.
    if (view.scene != shownScene_ || arrival != shownArrival_) {
        takeScenePicture();
        shownScene_ = view.scene;
        shownArrival_ = arrival;
        changed = true;
        // The side game's view has gone by now, so the amount printed is the last one sampled
        // while it was on the screen.
        if (!sideGame_.empty()) {
            note(sideGame_ + " ended: " + SpinRunner::coinText(sideGameWin_));
            sideGame_.clear();
        }
        if (dynamic_cast<JigsawBonusLayer*>(view.main) != nullptr) ++jigsawGames_;
        if (dynamic_cast<DoubleWinScene*>(view.main) != nullptr) ++doubleUps_;
        if (dynamic_cast<BonusScene*>(view.main) != nullptr) ++bonusGames_;
        note("scene: " + view.name);
        sceneCaption_ = view.name;
        // Whatever is neither the lobby nor a machine is treated as a side game, and its name is
        // kept until the next scene change.
        if (dynamic_cast<SlotScene*>(view.main) == nullptr && dynamic_cast<LobbyScene*>(view.main) == nullptr) {
            sideGame_ = view.name;
        }
        entranceFrame_ = -1;
        sceneArrivalPending_ = arrival;
        // Only the first arrival at a machine changes the phase. Coming back from a side game
        // leaves Spinning or Leaving as it was.
        if (phase_ == Phase::Lobby && dynamic_cast<SlotScene*>(view.main) != nullptr) phase_ = Phase::Spinning;
    }
    // The arrival stays pending until one frame after the transition has ended. If it is first
    // seen ended at frame 500, entranceFrame_ is 501, the picture is due at 580, and the flag is
    // cleared at 501.
    if (sceneArrivalPending_ != 0 && engine::Director::getInstance()->getRunningTransition() == nullptr) {
        if (entranceFrame_ < 0) {
            entranceFrame_ = frame_ + 1;
            scenePictureFrame_ = frame_ + kSceneSettleFrames;
        }
        if (frame_ >= entranceFrame_) sceneArrivalPending_ = 0;
    }
    if (scenePictureFrame_ >= 0 && frame_ >= scenePictureFrame_) takeScenePicture();

    // Popups: noted as they open, pictured once they have popped in.
    std::set<const engine::Node*> now(view.popups.begin(), view.popups.end());
    for (const engine::Node* popup : view.popups) {
        if (shownPopups_.count(popup) != 0) continue;
        ++popupsSeen_;
        if (dynamic_cast<const LevelUpPopup*>(popup) != nullptr) ++levelUps_;
        note("popup: " + className(popup));
        // The entry is made even when no pictures are taken, because actOnPopup holds back its
        // touch while the entry exists. The play therefore has the same timing with and without
        // pictures.
        pendingPictures_.emplace_back(popup, frame_ + kPopupSettleFrames);
    }
    if (now != shownPopups_) changed = true;
    shownPopups_ = now;
    for (auto it = pendingPictures_.begin(); it != pendingPictures_.end();) {
        // A popup that has left loses its entry without a picture. It may already be deleted, so
        // its pointer is only compared here and never followed.
        if (now.count(it->first) == 0) {
            it = pendingPictures_.erase(it);
        } else if (frame_ >= it->second) {
            picture("popup " + className(it->first) + " on " + view.name);
            it = pendingPictures_.erase(it);
        } else {
            ++it;
        }
    }

    // Spins: counted when the reels start and when they stop in the slot scene.
    if (auto* slot = dynamic_cast<SlotScene*>(view.main)) {
        if (slot->getOrderOfArrival() != slotArrival_) {
            // A new slot scene: its first spin may start as it is built (a free
            // spin after a side game), and is counted from here.
            slotArrival_ = slot->getOrderOfArrival();
            // Stops made before this scene was seen are not counted as new ones; counting goes on
            // from the new scene's own number.
            slotStopsSeen_ = slot->getSpinsStopped();
            reelsTurning_ = false;
        }
        // Reacts to the start of the motion only, so reelsSince_ and the bet are set once for the
        // spin and not again in each frame it turns. A bet of 100 on 20 lines gives 2000.
        if (slot->isReelsInMotion() && !reelsTurning_) {
            reelsTurning_ = true;
            reelsSince_ = frame_;
            changed = true;
            // What the spin charged: nothing for one the game gives, else the
            // bet it was settled at (a level-up at its stop raises the bet).
            spinBet_ = spinWasFree_ ? 0 : static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
        }
        if (slot->getSpinsStopped() != slotStopsSeen_) {
            slotStopsSeen_ = slot->getSpinsStopped();
            reelsTurning_ = slot->isReelsInMotion();
            changed = true;
            ++spinsStopped_;
            const SpinRunner::SettledSpin spin = SpinRunner::settledSpin(spinsStopped_, spinBet_);
            if (options_.transcript) std::fputs(SpinRunner::spinLine(spin).c_str(), out_);
            if (spinObserver_) spinObserver_(spin);
            // A line for about every hundredth part of the run: 250 spins give a step of 2. With
            // fewer than 100 the quotient is 0, and the lower bound of 1 keeps the remainder below
            // from dividing by zero.
            const int64_t step = std::max<int64_t>(1, options_.spins / 100);
            if (options_.progress && (swipes_ % step == 0 || swipes_ == options_.spins)) {
                std::fprintf(stderr, "\rplayed %" PRId64 " spins (%" PRId64 " of %" PRId64 " swiped)", spinsStopped_,
                             swipes_, options_.spins);
            }
            if (options_.screenshotEvery > 0 && spinsStopped_ % options_.screenshotEvery == 0) {
                picture("spin " + std::to_string(spinsStopped_) + " on " + view.name);
            }
        }
        if (!slot->isReelsInMotion()) reelsTurning_ = false;
    }
    // Sampled only at rest, since the start of a spin may itself change the number of free spins.
    // The value read in the last frame before the reels turn is the one that decides spinBet_.
    if (!reelsTurning_) {
        // Whether the next spin is one the game gives (a free spin or flame mode).
        spinWasFree_ = game->freeSpins > 0 || game->flameModeStartTime > 0;
    }

    // What the side game running pays so far, noted when it has ended.
    if (dynamic_cast<BonusScene*>(view.main) != nullptr) {
        // Read in every frame of the side game, because the value has to be at hand when the scene
        // has already changed.
        sideGameWin_ = game->bonusWinCoins;
    } else if (auto* jigsaw = dynamic_cast<JigsawBonusLayer*>(view.main)) {
        if (jigsaw->game() != nullptr) sideGameWin_ = jigsaw->game()->win();
    } else if (dynamic_cast<DoubleWinScene*>(view.main) != nullptr) {
        sideGameWin_ = game->lastWinCoins;
    }
    // Coins that move and delayed-event checks count as progress even if scene and popups stay the
    // same, so they hold off the stall report.
    if (logic->getDelayedEventChecks() != checksSeen_ || game->coins != coinsSeen_) {
        checksSeen_ = logic->getDelayedEventChecks();
        coinsSeen_ = game->coins;
        changed = true;
    }
    // Reaching the lobby is not enough: its entrance must be over and no popup may be open, so the
    // play does not stop in the middle of a scene change.
    if (phase_ == Phase::Leaving && dynamic_cast<LobbyScene*>(view.main) != nullptr && view.popups.empty() &&
        engine::Director::getInstance()->getRunningTransition() == nullptr && sceneArrivalPending_ == 0) {
        phase_ = Phase::Done;
    }
    if (changed) lastChange_ = frame_;
}

void ScreenPlayer::act(const View& view) {
    // The checks run from the most to the least blocking: scene change, missing scene, pause,
    // popups, and then the screen itself. Each one returns, so a lower one is reached only when
    // nothing above it applies.
    if (engine::Director::getInstance()->getRunningTransition() != nullptr) {
        wait("the scene change to end");
        return;
    }
    if (view.main == nullptr) {
        wait("a scene");
        return;
    }
    // After a touch at frame 100 the next one can come at frame 112 at the earliest.
    if (frame_ - lastTouch_ < kTouchGapFrames) {
        wait("the player's pause after a touch");
        return;
    }
    // The newest popup that takes a touch is the one in front.
    for (auto it = view.popups.rbegin(); it != view.popups.rend(); ++it) {
        if (waitsForTouch(*it)) {
            actOnPopup(*it);
            return;
        }
    }
    // Flash popups hold up the play although they take no touch. The bet hint matches neither
    // loop, so the play goes on beneath it.
    for (engine::Node* popup : view.popups) {
        if (dynamic_cast<kzq::FlashModalLayer*>(popup) != nullptr) {
            wait("the " + className(popup) + " to leave by itself");
            return;
        }
    }
    if (auto* lobby = dynamic_cast<LobbyScene*>(view.main)) {
        actInLobby(lobby);
    } else if (auto* slot = dynamic_cast<SlotScene*>(view.main)) {
        actInSlot(slot);
    } else if (dynamic_cast<DoubleWinScene*>(view.main) != nullptr) {
        actInDoubleUp(view.main);
    } else {
        // Any other main layer ends up here; one that is not recognised leads to a wait and in the
        // end to a stall report that names its class.
        actInBonusGame(view.main);
    }
}

void ScreenPlayer::actOnPopup(engine::Node* popup) {
    const std::string name = className(popup);
    // An entry still in pendingPictures_ means that the popup has not yet been open for
    // kPopupSettleFrames. Touching it earlier could close it before its picture.
    const auto settled = std::find_if(pendingPictures_.begin(), pendingPictures_.end(),
                                      [popup](const auto& entry) { return entry.first == popup; });
    if (settled != pendingPictures_.end() || popup->getNumberOfRunningActions() > 0) {
        wait("the " + name + " to pop in");
        return;
    }
    engine::Node* button = nullptr;
    if (auto* levelUp = dynamic_cast<LevelUpPopup*>(popup)) {
        // A turning card is let finish before the second press.
        if (levelUp->bg != nullptr && levelUp->bg->getNumberOfRunningActions() > 0) {
            wait("the level-up card to turn");
            return;
        }
        button = levelUp->confirmBtn;
    } else if (auto* daily = dynamic_cast<DailyBonusPopup*>(popup)) {
        // The collect button comes first, and the frame of that press starts the wait before
        // closing. If it cannot be pressed and nothing was collected before, dailyCollected_ is
        // negative and the popup is closed without that wait.
        if (canTap(daily->collectBtn)) {
            tap(daily->collectBtn);
            dailyCollected_ = frame_;
            note("daily bonus collected");
            return;
        }
        if (dailyCollected_ >= 0 && frame_ - dailyCollected_ < kDailyBonusCloseFrames) {
            wait("the daily bonus's icons to land");
            return;
        }
        button = daily->closeBtn;
    } else if (auto* jackpot = dynamic_cast<JackpotSymbolPopup*>(popup)) {
        button = jackpot->confirmButton;
    } else if (auto* flame = dynamic_cast<FlameSymbolPopup*>(popup)) {
        button = flame->confirmButton;
    } else if (auto* jigsaw = dynamic_cast<JigsawSymbolPopup*>(popup)) {
        button = jigsaw->confirmButton;
    } else if (auto* noCoins = dynamic_cast<OutOfMoneyPopup*>(popup)) {
        button = noCoins->closeBtn;
    } else if (auto* menu = dynamic_cast<MenuPopup*>(popup)) {
        // The same menu serves two ends: when leaving, its back button is pressed; in any other
        // phase the menu is just closed.
        button = phase_ == Phase::Leaving ? menu->backBtn : menu->closeBtn;
    } else if (auto* update = dynamic_cast<VersionUpdatePopup*>(popup)) {
        button = update->closeBtn;
    } else if (auto* offer = dynamic_cast<DiscountPopup*>(popup)) {
        button = offer->closeBtn;
    } else {
        // Any other popup is closed by its close button.
        button = NodeFinder::findByName(popup, "closeBtn");
    }
    // A missing button is null and fails this test too, so a popup without a usable button shows
    // up as a stall and is not followed into a null pointer.
    if (!canTap(button)) {
        wait("a button of the " + name + " that can be pressed");
        return;
    }
    tap(button);
}

void ScreenPlayer::actInLobby(LobbyScene* lobby) {
    // Once the machine has been entered, the lobby is only waited in; observe ends the play there.
    if (phase_ != Phase::Lobby) {
        wait("the lobby to settle");
        return;
    }
    auto* page = NodeFinder::findByClass<SlotNode>(lobby);
    if (page == nullptr) {
        wait("the lobby's machine page");
        return;
    }
    // Negative means that the pause has not begun. Turning the page and rebuilding the lobby set
    // it back, so the player looks at each new page for the full pause.
    if (lobbySince_ < 0) lobbySince_ = frame_;
    if (frame_ - lobbySince_ < kLobbyPauseFrames) {
        wait("the player's look at the lobby");
        return;
    }
    // Collected before the machine is chosen. The return leaves the tile to a later frame, after
    // the pause that follows a touch.
    if (auto* bonus = NodeFinder::findByClass<BonusNode>(lobby)) {
        if (canTap(bonus->collectButton)) {
            tap(bonus->collectButton);
            note("timed bonus collected");
            return;
        }
    }
    Game* game = Game::getInstance();
    const int machine = options_.machine;
    // Without this the tile could be tapped again in the frames before the machine's scene comes
    // in.
    if (tileTapped_) {
        wait("machine " + std::to_string(machine) + " to open after its tile was tapped");
        return;
    }
    const int start = page->getStartSlotId();
    // The page covers start up to but not including start + count: with start 1 and 6 tiles,
    // machine 6 is on it and machine 7 needs the next page.
    if (machine < start || machine >= start + page->getSlotCount()) {
        // Another page: through the gate at the strip's end.
        const bool next = machine >= start + page->getSlotCount();
        engine::Node* gate = NodeFinder::findByName(page, next ? "nextGate" : "prevGate");
        if (gate == nullptr) {
            wait("the gate to the page of machine " + std::to_string(machine));
            return;
        }
        if (canTap(gate)) {
            tap(gate);
            lobbySince_ = -1;
            return;
        }
        // Brings the gate into view. For the next page the finger goes from x 360 to 120, pulling
        // the strip left; for the previous page it goes the other way. This repeats on later
        // frames until the gate can be tapped.
        const float x = next ? kStripDrag : -kStripDrag;
        drag(engine::Vec2(240 + x / 2, kStripY), engine::Vec2(240 - x / 2, kStripY));
        return;
    }
    engine::Node* tile = nullptr;
    for (engine::MenuItem* button : page->getSlotButtons()) {
        if (button->getUserInt() == machine) tile = button;
    }
    if (tile == nullptr) {
        // A locked tile: the machine is unlocked for the run (or was, by a
        // session, after the page was built) and the lobby built again.
        if (lobbyRebuilt_) {
            wait("the play button of machine " + std::to_string(machine));
            return;
        }
        if (game->unlockedSlots.count(machine) == 0) {
            // The unlocked machines are computed from the level at every
            // start, so this changes nothing that is saved.
            const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machine);
            note("machine " + std::to_string(machine) + " unlocks at level " + std::to_string(slot->unlockLevel) +
                 "; played anyway for this run");
            game->unlockedSlots.insert(machine);
        }
        // Set before the lobby is built again, so this is tried once. If the tile is still missing
        // afterwards, the branch above waits and the stall limit ends the run instead of
        // rebuilding for ever.
        lobbyRebuilt_ = true;
        lobbySince_ = -1;
        // The current lobby is about to be replaced, so a picture still due has to be taken now.
        takeScenePicture();
        LogicMan::getInstance()->returnLobby();
        return;
    }
    const engine::Vec2 at = centreOf(tile);
    const float width = engine::Director::getInstance()->getWinSize().width;
    if (at.x < kTileMargin || at.x > width - kTileMargin) {
        // The tile to the middle of the screen.
        const float x = std::max(-kStripDrag, std::min(kStripDrag, at.x - width / 2));
        // The strip follows the finger. In a window 480 wide, a tile at 450 gives x = 210 and a
        // drag from 345 to 135, which brings it to 240. A tile at 700 is limited to 240 a drag: it
        // comes to 460, still outside the margin, and a second drag centres it.
        drag(engine::Vec2(width / 2 + x / 2, kStripY), engine::Vec2(width / 2 - x / 2, kStripY));
        return;
    }
    if (!canTap(tile)) {
        wait("the play button of machine " + std::to_string(machine) + " to take a touch");
        return;
    }
    tap(tile);
    tileTapped_ = true;
}

// Works towards the wanted stake by at most one tap a call and returns false until it is reached,
// so the caller must try again on later frames. True means that lines and bet level match and the
// coins cover the total bet.
bool ScreenPlayer::keepStake(SlotScene* slot) {
    Game* game = Game::getInstance();
    const SlotScene::Hud& hud = slot->getHud();
    const SlotConfig* machine = slot->getSlotConfig();
    const int allLines = machine != nullptr && machine->scheme != nullptr
                             ? static_cast<int>(machine->scheme->lines.size())
                             : game->betLineCount;
    // A wish of 0 lines means all lines, and a wish above the machine's number is cut to it. The
    // bet level is likewise limited by the player's level, so a level-up can raise the stake
    // during the run.
    const int lines = options_.stake.lines > 0 ? std::min(options_.stake.lines, allLines) : allLines;
    const int betLevel = std::min(options_.stake.betLevel, BetConfig::getMaxBetLevel(game->level));
    if (game->betLineCount != lines) {
        engine::Node* button = nullptr;
        if (lines == allLines) {
            // All lines are asked for with the one button made for it instead of counting up.
            button = hud.maxlineBtn;
        } else {
            // The shorter way round (the count wraps at both ends).
            const int up = (lines - game->betLineCount + allLines) % allLines;
            // With 20 lines, going from 3 to 18 takes 15 steps up or 5 down, so the decrease
            // button is used; equal ways go up.
            button = up <= allLines - up ? hud.incLineBtn : hud.decLineBtn;
        }
        if (canTap(button)) tap(button);
        wait("the line count to reach " + std::to_string(lines));
        return false;
    }
    if (game->betLevel != betLevel) {
        const int levels = BetConfig::getMaxBetLevel(game->level);
        // The same wrap-around count for the bet: with 10 levels, from 2 to 9 is 7 steps up or 3
        // down, so it goes down.
        const int up = (betLevel - game->betLevel + levels) % levels;
        engine::Node* button = up <= levels - up ? hud.incBetBtn : hud.decBetBtn;
        if (canTap(button)) tap(button);
        wait("the bet level to reach " + std::to_string(betLevel));
        return false;
    }
    const int64_t totalBet = static_cast<int64_t>(BetConfig::getBet(betLevel)) * lines;
    // A loop, because one top-up may be smaller than a high total bet. Each pass is counted and
    // noted, so the summary shows how many were needed.
    while (game->coins < totalBet) {
        // The player buys coins: the new-player balance, as the measurement tops up.
        ++topUps_;
        game->setCoins(game->coins + Game::kNewPlayerCoins);
        // The coins were changed outside the game's own flow, so listeners have to be told.
        EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
        note("out of coins: topped up with " + SpinRunner::coinText(Game::kNewPlayerCoins));
    }
    return true;
}

void ScreenPlayer::actInSlot(SlotScene* slot) {
    Game* game = Game::getInstance();
    if (slot->isReelsInMotion()) {
        wait("the reels to stop");
        return;
    }
    const SlotScene::Hud& hud = slot->getHud();
    const bool flameMode = game->flameModeStartTime > 0;
    // Guards everything below, leaving included: the menu is not opened while the machine does not
    // accept a spin.
    if (!slot->isSpinEnabled() || !canTap(hud.spinBtn)) {
        wait("the spin to be enabled");
        return;
    }
    if (phase_ != Phase::Spinning && phase_ != Phase::Leaving) {
        wait("the machine");
        return;
    }
    // Free spins the screen leaves to the player are swiped too (they count
    // on top of the spins asked for), also before leaving.
    const bool freeSpin = game->freeSpins > 0 || flameMode;
    // Before leaving too: the last paid spin's stake is doubled up as every other.
    if (options_.doubleUp && doubledSpin_ != spinsStopped_ && !freeSpin && canTap(hud.doubleWinGameBtn)) {
        // Remembers which stop was doubled up before the tap, so the return from the double-up
        // game does not start another for the same spin. The guess flag is reset here for the game
        // about to open.
        doubledSpin_ = spinsStopped_;
        doubleUpGuessed_ = false;
        tap(hud.doubleWinGameBtn);
        return;
    }
    // swipes_ leaves out spins the game gives, so the run asks for that many paid spins however
    // many free ones come between.
    if (phase_ == Phase::Spinning && swipes_ >= options_.spins) phase_ = Phase::Leaving;
    // Remaining free spins keep the player at the machine. Flame mode does not, and while it is on
    // the queued level-ups are not waited for either; result events are waited for in both cases.
    if (phase_ == Phase::Leaving && !(game->freeSpins > 0)) {
        if (!LogicMan::getInstance()->getDelayedEvents().empty() ||
            (!flameMode && !LogicMan::getInstance()->getDelayedLevelUpEvents().empty())) {
            wait("the queued events to play");
            return;
        }
        if (canTap(hud.menuBtn)) {
            tap(hud.menuBtn);
        } else {
            wait("the menu button");
        }
        return;
    }
    // Free spins and flame-mode spins keep the stake they have.
    if (!freeSpin && !keepStake(slot)) return;
    drag(kSwipeFrom, kSwipeTo);
    // Whether the swipe worked is read straight after the drag, in the same frame, so the slot
    // scene must start its reels while it handles the touch. A swipe that starts nothing is not
    // counted and is tried again after the pause.
    if (slot->isReelsInMotion()) {
        if (!freeSpin) ++swipes_;
        swipeRefused_ = false;
        return;
    }
    // Noted once for a row of refused swipes; the flag is cleared by the next one that works.
    if (!swipeRefused_) note("a swipe started no spin");
    swipeRefused_ = true;
    wait("a swipe that starts the reels");
}

void ScreenPlayer::actInBonusGame(engine::Node* game) {
    engine::Node* button = nullptr;
    bool known = false;
    if (auto* jigsaw = dynamic_cast<JigsawBonusLayer*>(game)) {
        known = true;
        for (engine::ControlButton* piece : jigsaw->pieceButtons) {
            // Takes the first piece that can be pressed now, so opened or hidden pieces need no
            // record of their own.
            if (canTap(piece)) {
                button = piece;
                break;
            }
        }
    } else if (dynamic_cast<BonusScene*>(game) != nullptr) {
        button = firstClosedSymbol<PirateBonusScene>(game, known);
        // Each further type is tried only while none has matched. Once known is set, a null button
        // stands, because the right view simply has nothing to press yet.
        if (!known) button = firstClosedSymbol<ChristmasBonusScene>(game, known);
        if (!known) button = firstClosedSymbol<HallowmasBonusScene>(game, known);
        if (!known) button = hiLoGuess<ForestBonusScene>(game, known);
        if (!known) button = hiLoGuess<MagicBonusScene>(game, known);
        if (!known) button = firstClosedTile<SeaBonusScene>(game, known);
        if (!known) button = firstClosedTile<EgyptBonusScene>(game, known);
        if (!known) button = firstClosedTile<JewelBonusScene>(game, known);
        if (auto* fruit = dynamic_cast<FruitBonusScene*>(game)) {
            known = true;
            // The lights are offered only while the game lets the player choose; at other times
            // button stays null and leads to the wait below.
            if (fruit->choosing() && !fruit->lightButtons.empty()) button = fruit->lightButtons.front();
        } else if (auto* aerospace = dynamic_cast<AerospaceBonusScene*>(game)) {
            known = true;
            button = aerospace->riskButton;
        } else if (auto* candy = dynamic_cast<CandyBonusScene*>(game)) {
            known = true;
            button = candy->spinButton;
        }
    }
    if (!known) {
        wait("a way to play " + className(game));
        return;
    }
    if (!canTap(button)) {
        wait("the " + className(game) + " to take a touch or to end");
        return;
    }
    tap(button);
}

void ScreenPlayer::actInDoubleUp(engine::Node* node) {
    // The static cast holds because act calls this only after a dynamic_cast of the same node to
    // DoubleWinScene has succeeded.
    auto* game = static_cast<DoubleWinScene*>(node);
    if (!doubleUpGuessed_) {
        // The number of cards is checked before indexing, since they may not be there yet. The
        // flag set after the tap limits the game to one guess; from then on only the take button
        // is looked for.
        if (kDoubleUpCard < game->cardButtons.size() && canTap(game->cardButtons[kDoubleUpCard])) {
            tap(game->cardButtons[kDoubleUpCard]);
            doubleUpGuessed_ = true;
            return;
        }
        wait("the double-up cards to be dealt");
        return;
    }
    // One guess, then the stake is taken (a lost guess ends the game by itself).
    if (canTap(game->takeButton)) {
        tap(game->takeButton);
        return;
    }
    wait("the double-up game to end");
}

// ---- stalls ---------------------------------------------------------------------------------

void ScreenPlayer::checkStall(const View& view) {
    // Two limits apply. Turning reels are timed from their own start, so a spin that never ends is
    // caught even when coins or popups keep changing; everything else is timed from the last
    // change seen by observe.
    const auto* slot = dynamic_cast<const SlotScene*>(view.main);
    if (slot != nullptr && reelsTurning_ &&
        gameSeconds() - static_cast<double>(reelsSince_) * kFrameSeconds > options_.reelSeconds) {
        reportStall("the reels of spin " + std::to_string(spinsStopped_ + 1) + " never stop", view);
        return;
    }
    if (static_cast<double>(frame_ - lastChange_) * kFrameSeconds > options_.stallSeconds) {
        reportStall("nothing changed for " + std::to_string(static_cast<int>(options_.stallSeconds)) +
                        " s while waiting for " + (waitingFor_.empty() ? "nothing" : waitingFor_),
                    view);
    }
}

std::string ScreenPlayer::describe(const View& view) const {
    const Game* game = Game::getInstance();
    const LogicMan* logic = LogicMan::getInstance();
    std::string text = "scene " + view.name;
    if (!view.popups.empty()) {
        text += ", popups";
        for (const engine::Node* popup : view.popups) text += " " + className(popup);
    }
    if (const auto* slot = dynamic_cast<const SlotScene*>(view.main)) {
        text += std::string(", spin ") + (slot->isSpinEnabled() ? "enabled" : "disabled") + ", reels " +
                (slot->isReelsInMotion() ? "turning" : "at rest");
        if (slot->isReelsInMotion()) {
            // Each column: its state, the rows passed of those it runs, its speed.
            static const char* const kStates[] = {"accelerating", "steady", "decelerating", "stopped"};
            // The spin state indexes kStates directly, so it must stay within 0 to 3 and in that
            // order. Without a configuration no columns are listed.
            const SlotConfig* machine = slot->getSlotConfig();
            for (int col = 0; machine != nullptr && col < machine->reels; ++col) {
                char column[96];
                // The rows a column runs are its stop target plus the visible rows: a target of 40
                // with 3 rows shows as "of 43". The first column opens the bracket and the later
                // ones are set off by semicolons.
                std::snprintf(column, sizeof column, "%s column %d %s, %d of %d rows, %.0f px/s", col == 0 ? " (" : ";",
                              col, kStates[slot->getSpinState(col)], slot->getRowsShifted(col),
                              slot->getStopTarget(col) + machine->rows, static_cast<double>(slot->getVelocity(col)));
                text += column;
            }
            text += ")";
        }
    }
    text += ", free spins " + std::to_string(game->freeSpins) + ", flame mode " +
            (game->flameModeStartTime > 0 ? "on" : "off");
    text += ", queued " + std::to_string(logic->getDelayedEvents().size()) + " result events";
    if (!logic->getDelayedEvents().empty()) {
        text += " (";
        for (const kzq::WEvent* event : logic->getDelayedEvents()) {
            // The last character tells whether this is the first event: right after the bracket no
            // space is added.
            text += (text.back() == '(' ? "" : " ") + event->type;
        }
        text += ")";
    }
    text += " and " + std::to_string(logic->getDelayedLevelUpEvents().size()) + " level-ups";
    return text;
}

void ScreenPlayer::reportStall(const std::string& what, const View& view) {
    char where[96];
    std::snprintf(where, sizeof where, "frame %" PRId64 " (%s of game time)", frame_, clockText(gameSeconds()).c_str());
    // The text is also the signal: once stall_ is not empty, frame stops acting and play leaves
    // its loop and returns false. Its first line is short, and the state from describe is printed
    // below it.
    stall_ = "stall: " + what + ", at " + where + " on the " + view.name;
    std::fprintf(out_, "%s\n  %s\n", stall_.c_str(), describe(view).c_str());
    picture("stall: " + what);
}

void ScreenPlayer::printSummary() const {
    const Game* game = Game::getInstance();
    std::fprintf(
        out_,
        "summary: machine %d through the screens, %" PRId64 " spins (%" PRId64 " swiped), %" PRId64
        " bonus games, %" PRId64 " jigsaw games, %" PRId64 " double-ups, %" PRId64 " level-ups, %" PRId64 " popups\n",
        options_.machine, spinsStopped_, swipes_, bonusGames_, jigsawGames_, doubleUps_, levelUps_, popupsSeen_);
    std::fprintf(out_, "  level %d -> %d, coins %s -> %s, top-ups %" PRId64 "\n", levelAtStart_, game->level,
                 SpinRunner::coinText(coinsAtStart_).c_str(), SpinRunner::coinText(game->coins).c_str(), topUps_);
    // The frame count and times come from times_, which only frame updates, so the extra frames
    // for the final lobby picture are left out. The times are real milliseconds and differ between
    // runs, unlike the game time beside them.
    std::fprintf(out_,
                 "  frames %" PRId64 " (%s of game time), step mean %.3f ms, worst %.3f ms (frame %" PRId64
                 ", %s) against the %.1f ms frame\n",
                 times_.frames, clockText(static_cast<double>(times_.frames) * kFrameSeconds).c_str(), times_.meanMs,
                 times_.worstMs, times_.worstFrame, times_.worstScene.c_str(), kFrameBudgetMs);
    if (shots_ && shots_->count() > 0) {
        std::fprintf(out_, "  pictures %zu in %s (index.html)\n", shots_->count(), shots_->dir().c_str());
    }
}
