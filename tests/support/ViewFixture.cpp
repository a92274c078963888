/*
 * Puts process-wide engine and game state into a fixed start before each view test, clears it
 * afterwards, and compares text with golden files. SetUp resets the core, clock and random seed,
 * points the engine at the packaged assets, then starts the event journal and an empty scene. The
 * test's taps, frames and dumps go through the tester and its running scene. TearDown undoes what
 * outlives the fixture object, because the caches, the director and the digits' time source are
 * shared by the whole process.
 */
#include "support/ViewFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/AssetManager.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/ImageManifest.h"
#include "engine/base/Director.h"
#include "engine/testing/SceneDump.h"
#include "engine/testing/SceneShot.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/ui/IndicatorLayer.h"
#include "kzq/ui/TickDigit.h"
#include "logic/GameEvents.h"

namespace testsupport {

namespace {

const std::vector<std::string>& gameEvents() {
    static const std::vector<std::string> names = {
        kEventTypeJackpotComplete,  kEventTypeJackpotSymbol,      kEventTypeJigsawCompleted,
        kEventTypeJigsawSymbol,     kEventTypeFlameComplete,      kEventTypeFlameSymbol,
        kEventTypeBigWin,           kEventTypeShowBetResults,     kEventTypeLevelUp,
        kEventTypeCoinChanged,      kEventTypeJackpotCoinChanged, kEventTypeBetLevelChanged,
        kEventTypeBetLineChanged,   kEventTypeTotalBetChanged,    kEventTypeEnterSlot,
        kEventTypeFreeSpinStart,    kEventTypeFreeSpinEnd,        kEventTypeBonusGameEnd,
        kEventTypeDoubleWinGameEnd, kEventTypeJigsawBonusGameEnd, kEventTypeCollectBonus,
        kEventTypeUpdateTime,       kEventTypeJackpotExpire,      kEventTypeFlameExpire,
        kEventTypeFlameModeExpire,  kEventTypeTaskFinished,       kEventTypeGetServerInfo,
        kEventTypeMsgError,         kEventTypeExpChanged};
    return names;
}

// Runs at both ends of a test, so no animation, frame or texture loaded by one test is found by
// the next.
void emptyCaches() {
    engine::AnimationCache::getInstance()->removeAllAnimations();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

// The root changes first; then the FileUtils instance and the manifest are dropped, so nothing
// read under the previous root stays in use.
void useGameAssets() {
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    engine::FileUtils::destroyInstance();
    engine::ImageManifest::reset();
}

void ViewTest::SetUp() {
    resetGameCore();
    SteppedClock::install(kUpTimeStart);
    // A fixed seed makes the game's random draws repeat from run to run.
    kzq::Random::seed(1);
    engine::AudioEngine::end();
    useGameAssets();
    emptyCaches();
    kzq::Localization::getInstance()->parseLocalizedStringFile("lang/Localized-en.strings");
    // The function captures this fixture, so TearDown must clear it before the fixture is
    // destroyed.
    kzq::TickDigit::setTimeSource([this] { return wallClockMs(); });
    events = std::make_unique<EventJournal>(gameEvents());
    // The game's art is drawn for a content scale of 2 (as start-up sets it).
    engine::Director::getInstance()->setContentScaleFactor(kContentScale);
    // An empty scene must be running before the test body, as open() adds its view to it.
    tester.runScene(engine::Scene::create());
}

void ViewTest::TearDown() {
    kzq::IndicatorLayer::stop();
    // The director is reset while the journal and the time source are still in place.
    engine::Director::getInstance()->reset();
    events.reset();
    kzq::TickDigit::setTimeSource(nullptr);
    emptyCaches();
}

int64_t ViewTest::wallClockMs() const {
    // Rounds the total, not each frame, so errors do not add up: one frame of 1/60 s gives 17 ms,
    // three give 50 ms.
    return kWallClockStartMs + static_cast<int64_t>(std::llround(tester.elapsed() * 1000.0));
}

engine::Vec2 ViewTest::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void ViewTest::tapNode(const engine::Node* node) {
    // A null node fails the test but returns from this helper only; the test body goes on.
    ASSERT_NE(node, nullptr);
    tap(centreOf(node));
}

std::string ViewTest::dump(const engine::Node* root) const {
    return engine::testing::SceneDump::dump(root != nullptr ? root : scene());
}

bool ViewTest::screenshot(const std::string& path) const { return engine::testing::SceneShot::saveToFile(path); }

void expectMatchesFile(const std::string& path, const std::string& text) {
    if (std::getenv(kUpdateGoldenVariable) != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    // Reading through rdbuf() leaves the state of in alone, so a file that opened passes here even
    // when empty. The check also catches a missing file when text is empty, where the comparison
    // below would hold.
    EXPECT_TRUE(in.good() || !expected.str().empty())
        << "no golden file " << path << " (run with " << kUpdateGoldenVariable << "=1 to write it)";
    EXPECT_EQ(text, expected.str()) << "golden " << path;
}

}  // namespace testsupport
