// The process's Java VM for a test binary, started before its first test: the
// app's jar on the class path (or nothing, to test a missing Java side), the app
// package, and a fresh data folder removed afterwards. Header-only, so that only
// the binaries that start a VM link libjvm; each test case runs in its own
// process, so every case gets a fresh VM.
//
// The VM checks every JNI call (-Xcheck:jni): a wrong call (a local reference
// leaked past the frame's capacity, a call with an exception pending, a wrong
// argument type) is a warning of the VM, and any such warning fails the run.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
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
        config.options = {"-Xcheck:jni"};
        config.printHook = &printFromVm;
        ASSERT_TRUE(engine::JvmLauncher::start(config));
    }
    void TearDown() override {
        EXPECT_EQ(jniWarnings(), 0) << "the VM reported wrong JNI calls (printed above)";
        data_.reset();
    }

    // JNI warnings the VM has printed since it started (or since the last take).
    static int jniWarnings() { return jniWarnings_.load(); }
    // The count so far, reset to 0: for a test that makes a wrong call on purpose.
    static int takeJniWarnings() { return jniWarnings_.exchange(0); }

    // The folder standing in for the phone's storage.
    static const std::string& dataDir() { return dataDir_; }

private:
    // Prints what the VM prints, counting its JNI warnings ("WARNING in native
    // method", "WARNING: JNI local refs", and the fatal "FATAL ERROR in native method").
    static int printFromVm(FILE* stream, const char* format, va_list args) {
        char text[4096];
        va_list copy;
        va_copy(copy, args);
        std::vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        if (std::strstr(text, "in native method") != nullptr || std::strstr(text, "WARNING: JNI") != nullptr) {
            ++jniWarnings_;
        }
        return std::vfprintf(stream, format, args);
    }

    bool withAppJar_;
    std::unique_ptr<testsupport::TempDir> data_;
    static inline std::string dataDir_;
    static inline std::atomic<int> jniWarnings_{0};
};

}  // namespace testsupport
