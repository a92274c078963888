// The fixture of the reader tests: a packaged-assets folder of its own that scene
// files are written into, a default loader library, log capture and a stepped
// engine. What a test reads is freed by the end of the test (checked by liveCount).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "support/TempDir.h"

namespace readertest {

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetManager::setRoot(tmp.path());
        engine::FileUtils::destroyInstance();
        library = engine::NodeLoaderLibrary::createDefault();
        library->retain();
    }
    void TearDown() override {
        // Frees what the test read while what its views write into still exists.
        engine::Director::getInstance()->reset();
        library->release();
        engine::FileUtils::destroyInstance();
    }

    // Writes a scene file under the packaged assets ("ccb/X.ccbi").
    void writeScene(const std::string& name, const std::string& text) const {
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos) ::mkdir(tmp.file(name.substr(0, slash)).c_str(), 0755);
        testsupport::putFile(tmp.file(name), text);
    }

    testsupport::TempDir tmp;
    engine::testing::LogCapture logs;
    engine::testing::EngineTester tester;
    engine::NodeLoaderLibrary* library = nullptr;  // held
};

}  // namespace readertest
