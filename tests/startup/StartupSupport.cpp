/*
 * Moves the asset root, boots the game and waits for events from other threads, on behalf of the
 * start-up tests. An AssetFolder has to exist before the Boot that is to read from it, because its
 * constructor changes the process-wide root and its destructor puts the packaged one back. Boot
 * takes over process exit before it creates the app, and its host then launches and steps the
 * game. The helpers that wait run the main loop or drain the queue under a bound, so they come
 * back even when nothing arrives.
 */
#include "startup/StartupSupport.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <thread>

#include "ChannelFileWriter.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/core/WEventDispatcher.h"
#include "logic/GameApp.h"
#include "logic/LogicMan.h"
#include "support/HandOver.h"
#include "support/JavaSide.h"

namespace startuptest {
namespace {

constexpr const char* kLanguages[] = {"en", "zh-Hans", "zh-Hant"};
// Frames a hand-over may take: the poster's thread must first get to run.
constexpr int kHandOverFrames = 600000;

// Asset lookups are cached by the file utilities: forget them when the root moves.
void useAssetRoot(const std::string& root) {
    engine::AssetManager::setRoot(root);
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

}  // namespace

std::string gameChannelJson() { return testsupport::slurp(QUORVANE_CHANNEL_JSON); }

// A text that does not parse marks the test as failed but does not stop it: the function returns a
// value, so it can only use EXPECT, and it still writes out whatever root holds.
std::string channelJsonWith(const std::string& key, const std::string& valueJson) {
    Json::Value root;
    Json::Value value;
    EXPECT_TRUE(kzq::JsonStreamCoder::parse(gameChannelJson(), root));
    EXPECT_TRUE(kzq::JsonStreamCoder::parse(valueJson, value)) << valueJson;
    root[key] = value;
    return Json::StyledWriter().write(root);
}

AssetFolder::AssetFolder() {
    ::mkdir(dir_.file("lang").c_str(), 0755);
    for (const char* language : kLanguages) {
        const std::string name = std::string("lang/Localized-") + language + ".strings";
        testsupport::putFile(dir_.file(name), testsupport::slurp(std::string(QUORVANE_RESOURCES_DIR) + "/" + name));
    }
    useAssetRoot(dir_.path());
}

AssetFolder::~AssetFolder() { useAssetRoot(QUORVANE_RESOURCES_DIR); }

// A failed ASSERT leaves only this function. No file is written then, and the calling test goes
// on, already marked as failed.
void AssetFolder::writeChannel(const std::string& json) {
    std::string stored;
    std::string error;
    ASSERT_TRUE(ChannelFileWriter::encode(json, stored, error)) << error;
    writeChannelBytes(stored);
}

void AssetFolder::writeChannelBytes(const std::string& bytes) {
    testsupport::putFile(dir_.file("channel.cfg"), bytes);
    // Without this, a lookup cached before the write could still decide what the game finds.
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

void AssetFolder::removeChannel() {
    ::unlink(dir_.file("channel.cfg").c_str());
    engine::FileUtils::getInstance()->purgeCachedEntries();
}

Boot::Boot() {
    // Set before gameAppInit(), so that an exit asked for while the app is being created is
    // recorded too. The hook holds this object's address, which is why the destructor takes it off
    // again.
    LogicMan::setProcessExit([this](int status) { exits.push_back(status); });
    app = gameAppInit();
}

Boot::~Boot() {
    // The app goes first, while exits are still recorded; the other way round, an exit asked for
    // during its teardown would miss the list.
    app.reset();
    LogicMan::setProcessExit(nullptr);
}

bool Boot::launch() { return host.launch(); }

void Boot::advance(double seconds) {
    // The slack of 1e-9 keeps rounding in the summed frame times from costing an extra frame:
    // advance(1.0) is done once the clock is within a billionth of a second of its target.
    const double end = engine::Director::getInstance()->getElapsedTime() + seconds - 1e-9;
    while (engine::Director::getInstance()->getElapsedTime() < end) host.frame(1.0f / 60.0f);
}

bool handOverReachesTheGameThread() {
    kzq::WEventDispatcher bus;
    int delivered = 0;
    bus.addEventListener("kEventTypeProbe", &delivered, [&delivered](kzq::WEvent*) { ++delivered; });
    std::thread poster([&bus] { bus.dispatchEvent("kEventTypeProbe"); });
    // Bounded, so that a missing drain fails the test instead of hanging it.
    for (int frame = 0; frame < kHandOverFrames && delivered == 0; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    if (delivered == 0) {
        kzq::WEventDispatchQueue::getInstance().update(0.0f);  // releases the poster
    }
    // The poster uses the local bus, and the listener writes to a local count, so the thread has
    // to end before this function returns.
    poster.join();
    return delivered == 1;
}

bool awaitCount(const testsupport::EventJournal& journal, size_t count, std::chrono::milliseconds wait) {
    // One drain may bring in several events, so the journal can hold more than count names when
    // this returns true.
    return testsupport::drainUntil([&journal, count] { return journal.names.size() >= count; }, wait);
}

std::vector<std::vector<std::string>> javaCalls(const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (testsupport::RecordedCall& call : testsupport::recordedCalls(name)) out.push_back(std::move(call.args));
    return out;
}

std::vector<std::string> javaCallNames() {
    std::vector<std::string> names;
    for (testsupport::RecordedCall& call : testsupport::recordedCalls()) names.push_back(std::move(call.name));
    return names;
}

// An empty data path and a failed stat both give 0.
ino_t saveFileIdentity() {
    const std::string& path = LogicMan::getInstance()->getDataPath();
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace startuptest
