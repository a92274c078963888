// The fixture of the reader tests: a packaged-assets folder of its own that scene
// files are written into, a default loader library, log capture and a stepped
// engine. What a test reads is freed by the end of the test (checked by liveCount).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/ImageManifest.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/TempDir.h"

namespace readertest {

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetManager::setRoot(tmp.path());
        engine::FileUtils::destroyInstance();
        engine::ImageManifest::reset();
        // Art is not on disk: placeholders of these sizes (pixels, 1 per point here).
        engine::ImageManifest::loadFromText(
            R"({"default": [64, 64], "images": {"img/close.png": [40, 30], "img/bar.png": [200, 20]}})");
        emptyCaches();
        library = engine::NodeLoaderLibrary::createDefault();
        library->retain();
    }
    void TearDown() override {
        // Frees what the test read while what its views write into still exists.
        engine::Director::getInstance()->reset();
        library->release();
        emptyCaches();
        engine::ImageManifest::reset();
        engine::FileUtils::destroyInstance();
    }

    static void emptyCaches() {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Writes a scene file (or any asset) under the packaged assets ("ccb/X.ccbi").
    void writeScene(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(tmp.file(name)).parent_path());
        testsupport::putFile(tmp.file(name), text);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    testsupport::TempDir tmp;
    engine::testing::LogCapture logs;
    engine::testing::EngineTester tester;
    engine::NodeLoaderLibrary* library = nullptr;  // held
};

}  // namespace readertest
