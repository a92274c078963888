// The process's Java VM for a test binary, started before its first test: the
// app's jar on the class path (or nothing, to test a missing Java side), the app
// package, and a fresh data folder removed afterwards. Header-only, so that only
// the binaries that start a VM link libjvm; each test case runs in its own
// process, so every case gets a fresh VM.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/jvm/JvmLauncher.h"
#include "kzq/BuildSettings.h"
#include "support/TempDir.h"

namespace testsupport {

class JvmEnvironment : public ::testing::Environment {
public:
    explicit JvmEnvironment(bool withAppJar) : withAppJar_(withAppJar) {}

    void SetUp() override {
        data_ = std::make_unique<testsupport::TempDir>();
        dataDir_ = data_->path();
        engine::JvmLauncher::Config config;
        if (withAppJar_) config.classPath = {QUORVANE_APP_JAR};
        config.dataDir = dataDir_;
        config.apkPath = QUORVANE_APK;
        config.packageName = kzq::settings::kPackageName;
        ASSERT_TRUE(engine::JvmLauncher::start(config));
    }
    void TearDown() override { data_.reset(); }

    // The folder standing in for the phone's storage.
    static const std::string& dataDir() { return dataDir_; }

private:
    bool withAppJar_;
    std::unique_ptr<testsupport::TempDir> data_;
    static inline std::string dataDir_;
};

}  // namespace testsupport
