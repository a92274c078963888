#include "support/SlotHarness.h"

#include <cmath>
#include <deque>
#include <set>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/textures/Texture2D.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/SlotConfig.h"
#include "support/GameFixture.h"
#include "view/SlotScene.h"

namespace testsupport {

namespace {

constexpr int64_t kPlentyOfCoins = 1000000000;

bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

SlotHarness::SlotHarness(int machineId, uint64_t seed, float frameSeconds) {
    resetGameCore();
    kzq::Random::seed(seed);
    enterMachine(machineId);
    Game* game = Game::getInstance();
    game->coins = kPlentyOfCoins;
    tester_ = std::make_unique<engine::testing::EngineTester>(frameSeconds);
}

SlotHarness::~SlotHarness() = default;

SlotScene* SlotHarness::start() {
    engine::Scene* holder = SlotScene::scene();
    if (holder == nullptr) return nullptr;
    tester_->runScene(holder);
    return scene();
}

SlotScene* SlotHarness::scene() const {
    engine::Scene* running = tester_->runningScene();
    return running != nullptr ? engine::testing::NodeFinder::findByClass<SlotScene>(running) : nullptr;
}

void SlotHarness::swipe() { tester_->drag(SlotTouch::swipeFrom(), SlotTouch::swipeTo(), 4); }

void SlotHarness::tapSpinButton() { tester_->tap(SlotTouch::spinButton()); }

bool SlotHarness::runUntilStopped(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        SlotScene* slot = scene();
        if (slot != nullptr && !slot->isReelsInMotion()) return true;
        tester_->step();
    }
    return false;
}

bool SlotHarness::runUntilSpinEnabled(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        SlotScene* slot = scene();
        if (slot != nullptr && slot->isSpinEnabled() && !slot->isReelsInMotion()) return true;
        tester_->step();
    }
    return false;
}

::testing::AssertionResult reelsShowGrid(const SlotScene& scene) {
    const SlotConfig& slot = *scene.getSlotConfig();
    const std::vector<int>& grid = Game::getInstance()->reelSymbols;
    std::set<const engine::Node*> ringSprites;
    for (int col = 0; col < slot.reels; ++col) {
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
        std::vector<int> overflow;
        for (int row = slot.rows; row < 2 * slot.rows; ++row) {
            const int id = grid[static_cast<size_t>(row * slot.reels + col)];
            if (id == 0) break;
            overflow.push_back(id);
        }
        const int hidden = scene.getActiveSymbol(slot.rows, col).id;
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
    ringSprites.erase(nullptr);
    for (const engine::Node* child : scene.getSymbolLayer()->getChildren()) {
        if (ringSprites.count(child) == 0) {
            return ::testing::AssertionFailure() << "a sprite on the reels that no ring entry holds, at ("
                                                 << child->getPositionX() << ", " << child->getPositionY() << ")";
        }
    }
    if (scene.getSymbolLayer()->getChildrenCount() != ringSprites.size()) {
        return ::testing::AssertionFailure() << "a ring entry's sprite is off the reels";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
