/*
 * Steps the engine frame by frame and clears away between frames what would hold the game up, so a
 * test can swipe, wait and read the outcome. Meanwhile a listener on the game bus compares the
 * reels with Game's grid at each new stop and collects the failures for the test to read later.
 * The waiting methods all advance through play(), and they look the slot scene up afresh each
 * frame because side games replace it. Game, the bus, the director and the counters' time source
 * are shared by the whole process, so two harnesses alive at once would disturb each other.
 */
#include "support/SlotHarness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "engine/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/textures/Texture2D.h"
#include "engine/transitions/TransitionScene.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/ui/ModalLayer.h"
#include "kzq/ui/TickDigit.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SlotConfig.h"
#include "support/GameFixture.h"
#include "support/ViewFixture.h"
#include "view/FlameSymbolPopup.h"
#include "view/JackpotSymbolPopup.h"
#include "view/JigsawSymbolPopup.h"
#include "view/LevelUpPopup.h"
#include "view/SlotScene.h"
#include "view/bonus/DoubleWinScene.h"
#include "view/bonus/JigsawBonusLayer.h"

namespace testsupport {

namespace {

constexpr int64_t kPlentyOfCoins = 1000000000;
constexpr int64_t kCounterClockStartMs = 1700000000000;
constexpr float kContentScale = 2.0f;
constexpr int kProbePriority = 1;

bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

// The order matters: resetGameCore() puts the player back to new, so the machine and the coins are
// set after it. The tester has to exist before a counter asks for the time, because the time
// source reads its elapsed time.
SlotHarness::SlotHarness(int machineId, uint64_t seed, float frameSeconds) {
    resetGameCore();
    kzq::Random::seed(seed);
    engine::AudioEngine::end();
    useGameAssets();
    kzq::Localization::getInstance()->parseLocalizedStringFile("lang/Localized-en.strings");
    enterMachine(machineId);
    Game* game = Game::getInstance();
    game->coins = kPlentyOfCoins;
    tester_ = std::make_unique<engine::testing::EngineTester>(frameSeconds);
    // The counters count by the frames' time.
    kzq::TickDigit::setTimeSource(
        [this] { return kCounterClockStartMs + static_cast<int64_t>(std::llround(tester_->elapsed() * 1000.0)); });
    // The game's art is drawn for a content scale of 2 (as start-up sets it).
    engine::Director::getInstance()->setContentScaleFactor(kContentScale);
    // Before the scene's own listeners (priority 0): the reels as they came to rest.
    for (const char* type :
         {kEventTypeJackpotComplete, kEventTypeJackpotSymbol, kEventTypeJigsawCompleted, kEventTypeJigsawSymbol,
          kEventTypeFlameComplete, kEventTypeFlameSymbol, kEventTypeBigWin, kEventTypeShowBetResults}) {
        EventMan::getInstance()->addEventListener(type, this, &SlotHarness::onResultEvent, "", kProbePriority);
    }
}

// The bus holds this object as a listener and the time source has captured it, so both are
// unhooked here; otherwise a later event or counter would reach a destroyed harness.
SlotHarness::~SlotHarness() {
    tester_.reset();
    EventMan::getInstance()->removeAllForListener(this);
    kzq::TickDigit::setTimeSource(nullptr);
}

// Runs for each result event but checks only the first after a stop, since later ones find the
// same scene and the same stop count. If a spin queued three events, the first finds two still
// waiting and adds 2 + 1 = 3 to eventsQueued_; the other two return early.
void SlotHarness::onResultEvent(kzq::WEvent*) {
    const SlotScene* slot = scene();
    if (slot == nullptr || slot->isReelsInMotion()) return;
    // A scene's arrival in the tree tells it from a gone one that had the same address.
    const uint64_t arrival = slot->getOrderOfArrival();
    // Both values are needed: a new scene counts its stops from the start again, so an equal count
    // alone could belong to another scene's spin.
    if (arrival == lastSceneArrival_ && slot->getSpinsStopped() == lastStopSeen_) return;
    lastSceneArrival_ = arrival;
    lastStopSeen_ = slot->getSpinsStopped();
    if (lastStopSeen_ == 0) return;  // queued events replayed by a new scene, no spin of its own
    ++stopsChecked_;
    // The event being dispatched has just left the queue.
    eventsQueued_ += static_cast<int64_t>(LogicMan::getInstance()->getDelayedEvents().size()) + 1;
    const ::testing::AssertionResult shown = reelsShowGrid(*slot);
    if (!shown) stopFailures_.push_back("stop " + std::to_string(stopsChecked_) + ": " + shown.message());
}

SlotScene* SlotHarness::start() {
    engine::Scene* holder = SlotScene::scene();
    if (holder == nullptr) return nullptr;
    tester_->runScene(holder);
    return scene();
}

SlotScene* SlotHarness::scene() const {
    // A slot scene is the only child of the scene that holds it.
    engine::Scene* running = tester_->runningScene();
    if (running == nullptr) return nullptr;
    for (engine::Node* child : running->getChildren()) {
        if (auto* slot = dynamic_cast<SlotScene*>(child)) return slot;
    }
    return nullptr;
}

void SlotHarness::swipe() { tester_->drag(SlotTouch::swipeFrom(), SlotTouch::swipeTo(), 4); }

void SlotHarness::tapSpinButton() { tester_->tap(SlotTouch::spinButton()); }

// Takes a running scene without a slot scene in it for a side game, as long as a machine is
// entered. While a transition runs it returns false and changes nothing, so play() simply tries
// again on the next frame.
bool SlotHarness::endSideGame() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = tester_->runningScene();
    if (running == nullptr || scene() != nullptr || director->getRunningTransition() != nullptr) return false;
    if (Game::getInstance()->curSlotId == -1) return false;
    LogicMan* logic = LogicMan::getInstance();
    if (engine::testing::NodeFinder::findByClass<DoubleWinScene>(running) != nullptr) {
        logic->endDoubleWinGame(0, Game::getInstance()->lastWinCoins);
    } else if (engine::testing::NodeFinder::findByClass<JigsawBonusLayer>(running) != nullptr) {
        logic->endJigsawBonusGame(0);
    } else {
        // Whatever is neither of the two classes above is ended as the bonus game, so a further
        // kind of side game needs its own branch before this one.
        logic->endBonusGame();
    }
    return true;
}

// Looks only at direct children of the two scenes, and counts every ModalLayer. That is wider than
// confirmPopup(), which knows four classes: another modal layer is never confirmed and keeps
// runUntilSpinEnabled() waiting until it closes by itself or the frames run out.
bool SlotHarness::popupShows() const {
    engine::Scene* running = tester_->runningScene();
    if (running == nullptr) return false;
    auto isPopup = [](const engine::Node* node) { return dynamic_cast<const kzq::ModalLayer*>(node) != nullptr; };
    const auto& onScene = running->getChildren();
    if (std::any_of(onScene.begin(), onScene.end(), isPopup)) return true;
    const SlotScene* slot = scene();
    return slot != nullptr && std::any_of(slot->getChildren().begin(), slot->getChildren().end(), isPopup);
}

bool SlotHarness::confirmPopup() {
    engine::Scene* running = tester_->runningScene();
    if (running == nullptr) return false;
    // The popup on top and its OK button: a level-up on the running scene, an
    // explanation of a special symbol on the slot scene.
    kzq::ModalLayer* popup = nullptr;
    engine::ControlButton* ok = nullptr;
    // A later match replaces an earlier one, so with popups in both places the slot scene's is
    // confirmed first and the other one on a later frame.
    auto consider = [&popup, &ok](engine::Node* node) {
        if (auto* levelUp = dynamic_cast<LevelUpPopup*>(node)) {
            popup = levelUp;
            ok = levelUp->confirmBtn;
        } else if (auto* flame = dynamic_cast<FlameSymbolPopup*>(node)) {
            popup = flame;
            ok = flame->confirmButton;
        } else if (auto* jackpot = dynamic_cast<JackpotSymbolPopup*>(node)) {
            popup = jackpot;
            ok = jackpot->confirmButton;
        } else if (auto* jigsaw = dynamic_cast<JigsawSymbolPopup*>(node)) {
            popup = jigsaw;
            ok = jigsaw->confirmButton;
        }
    };
    for (engine::Node* child : running->getChildren()) consider(child);
    if (SlotScene* slot = scene()) {
        for (engine::Node* child : slot->getChildren()) consider(child);
    }
    // It pops in first.
    if (popup == nullptr || ok == nullptr || popup->getNumberOfRunningActions() > 0) return false;
    // The tap may close the popup and drop its last reference; this extra one keeps the pointer
    // valid for the getParent() check below.
    popup->retain();
    const engine::Size& size = ok->getContentSize();
    // The button's centre in its own coordinates, turned into a world point: a button of 80 by 30
    // is tapped at its local (40, 15).
    tester_->tap(ok->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    // A popup whose button does not close it yet is taken away as it would close.
    if (popup->getParent() != nullptr) popup->removeFromParent();
    popup->release();
    return true;
}

// Clearing up follows each step, so what came in with a frame is dealt with before the next one.
// At most one popup is confirmed per frame.
void SlotHarness::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        tester_->step();
        endSideGame();
        confirmPopup();
    }
}

// Part frames round up, so 0.51 s (30.6) plays 31 frames. The small subtraction keeps a product a
// hair above a whole number from costing an extra frame.
void SlotHarness::playFor(double seconds) { play(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

// The reels are looked at before each frame, so reels already at rest give true without a step;
// the spin must be under way before the call. A side game in place of the slot scene counts as
// waiting, and its frames use up maxFrames too.
bool SlotHarness::runUntilStopped(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        SlotScene* slot = scene();
        if (slot != nullptr && !slot->isReelsInMotion()) return true;
        play(1);
    }
    return false;
}

bool SlotHarness::runUntilSpinEnabled(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        SlotScene* slot = scene();
        // Touches wait for a scene change to finish and for the popups to go.
        const bool settled = engine::Director::getInstance()->getRunningTransition() == nullptr && !popupShows();
        if (slot != nullptr && settled && slot->isSpinEnabled() && !slot->isReelsInMotion()) return true;
        play(1);
    }
    return false;
}

::testing::AssertionResult reelsShowGrid(const SlotScene& scene) {
    const SlotConfig& slot = *scene.getSlotConfig();
    const std::vector<int>& grid = Game::getInstance()->reelSymbols;
    std::set<const engine::Node*> ringSprites;
    for (int col = 0; col < slot.reels; ++col) {
        // Row slot.rows is the hidden entry above the view, whose sprite is on the layer as well.
        // The set counts the sprite that a tall symbol's parts share just once.
        for (int row = 0; row <= slot.rows; ++row) ringSprites.insert(scene.getActiveSymbol(row, col).sprite);
        for (int row = 0; row < slot.rows; ++row) {
            const int expected = grid[static_cast<size_t>(row * slot.reels + col)];
            const SlotScene::ActiveSymbol& entry = scene.getActiveSymbol(row, col);
            auto failure = [&]() {
                return ::testing::AssertionFailure()
                       << "cell (row " << row << ", reel " << col << ") expects " << expected << ": ";
            };
            if (entry.id != expected) return failure() << "the ring holds " << entry.id;
            if (entry.sprite == nullptr) return failure() << "no sprite";
            if (expected < 0) {
                // Comparing with the row below is enough: each part passes the base's sprite on
                // upwards, and picture and position were checked at the base.
                if (entry.sprite != scene.getActiveSymbol(row - 1, col).sprite) {
                    return failure() << "a tall symbol's part without its base's sprite";
                }
                continue;
            }
            if (!entry.sprite->isVisible()) return failure() << "its sprite is hidden";
            if (entry.sprite->getParent() != scene.getSymbolLayer()) return failure() << "its sprite is off the reels";
            const std::string picture = slot.getSymbolImage(expected);
            const engine::Texture2D* texture = entry.sprite->getTexture();
            if (texture == nullptr || texture->getPath() != picture) {
                return failure() << "its sprite shows " << (texture != nullptr ? texture->getPath() : "nothing");
            }
            const engine::Vec2 cell = scene.getSymbolPos(row, col, slot.symbolHeight(expected));
            const engine::Vec2& at = entry.sprite->getPosition();
            if (!near(at.x, cell.x) || !near(at.y, cell.y)) {
                return failure() << "its sprite rests at (" << at.x << ", " << at.y << "), not (" << cell.x << ", "
                                 << cell.y << ")";
            }
        }
    }
    // Above the result: the first part of a tall symbol sticking out of the top
    // row, else a filler; the other parts wait in the feed.
    for (int col = 0; col < slot.reels; ++col) {
        // For a symbol 20 of height 3 with its base in the top visible row, the two rows above
        // hold -20 and -20: the hidden entry must be the first, and the feed must hold the second.
        std::vector<int> overflow;
        for (int row = slot.rows; row < 2 * slot.rows; ++row) {
            const int id = grid[static_cast<size_t>(row * slot.reels + col)];
            if (id == 0) break;
            overflow.push_back(id);
        }
        const int hidden = scene.getActiveSymbol(slot.rows, col).id;
        // With nothing sticking out, the hidden entry must be a symbol's base, so zero or a
        // negative id fails. This also ensures a positive id for symbolHeight() below.
        if (overflow.empty() ? hidden <= 0 : hidden != overflow.front()) {
            return ::testing::AssertionFailure() << "reel " << col << " holds " << hidden << " above the result";
        }
        const std::deque<int>& feed = scene.getFeed(col);
        const std::vector<int> waiting(feed.begin(), feed.end());
        if (!overflow.empty()) {
            overflow.erase(overflow.begin());
        } else {
            // A tall filler above the result: its own parts.
            overflow.assign(static_cast<size_t>(slot.symbolHeight(hidden) - 1), -hidden);
        }
        if (waiting != overflow) {
            return ::testing::AssertionFailure() << "reel " << col << " feeds " << waiting.size()
                                                 << " ids that are not the rest of the result's top symbol";
        }
    }
    // The hidden entries' sprites went into the set without a null check, and a null left in it
    // would make the count below one too high.
    ringSprites.erase(nullptr);
    for (const engine::Node* child : scene.getSymbolLayer()->getChildren()) {
        if (ringSprites.count(child) == 0) {
            return ::testing::AssertionFailure() << "a sprite on the reels that no ring entry holds, at ("
                                                 << child->getPositionX() << ", " << child->getPositionY() << ")";
        }
    }
    // The loop has shown that every child is in the set, so equal counts mean that every sprite in
    // the set is a child too.
    if (scene.getSymbolLayer()->getChildrenCount() != ringSprites.size()) {
        return ::testing::AssertionFailure() << "a ring entry's sprite is off the reels";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
