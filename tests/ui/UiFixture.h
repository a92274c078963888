// The fixture of the widget tests: a stepped engine (1/60 s frames) with a running
// scene, a millisecond clock for the counters that moves with the frames, a
// packaged-assets folder of its own, log capture, and the game thread recorded so
// events dispatch at once.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/ImageManifest.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/TickDigit.h"
#include "support/TempDir.h"

namespace uitest {

// Names of the events a dispatcher delivered, in order.
class Recorder {
public:
    void listen(kzq::WEventDispatcher& dispatcher, const std::vector<std::string>& types) {
        for (const std::string& type : types) {
            dispatcher.addEventListener(type, this, [this](kzq::WEvent* event) { names.push_back(event->type); });
        }
    }
    std::vector<std::string> names;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        engine::AssetManager::setRoot(tmp.path());
        engine::FileUtils::destroyInstance();
        engine::ImageManifest::reset();
        emptyCaches();
        // The counters' clock: a fixed start plus the game time the frames ran.
        kzq::TickDigit::setTimeSource([this] { return clockMs(); });
        scene = tester.runScene(engine::Scene::create());
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        kzq::TickDigit::setTimeSource(nullptr);
        emptyCaches();
        engine::ImageManifest::reset();
        engine::FileUtils::destroyInstance();
    }

    int64_t clockMs() const {
        return kClockStartMs + clockShiftMs + static_cast<int64_t>(std::llround(tester.elapsed() * 1000.0));
    }
    static void emptyCaches() {
        engine::AnimationCache::getInstance()->removeAllAnimations();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    // Writes an asset under the packaged assets ("ccb/X.ccbi").
    void writeAsset(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(tmp.file(name)).parent_path());
        testsupport::putFile(tmp.file(name), text);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static constexpr int64_t kClockStartMs = 1700000000000;
    // Added to the clock: a test sets it negative to turn the clock back.
    int64_t clockShiftMs = 0;
    testsupport::TempDir tmp;
    engine::testing::LogCapture logs;
    engine::testing::EngineTester tester;
    engine::Scene* scene = nullptr;
};

}  // namespace uitest
