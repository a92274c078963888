// Fixtures of the start-up tests: a shop manager that records its set-up, a
// folder of packaged assets with a channel file of the test's choosing, and
// the game booted the way the engine boots it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ApplicationHost.h"
#include "kzq/platform/ShopMan.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

class GameApp;

namespace startuptest {

// A shop of a given purchase platform that notes its id in a journal on init().
class FakeShop final : public kzq::ShopMan {
public:
    FakeShop(int platform, std::vector<int>* journal) : platform_(platform), journal_(journal) {}
    void init() override { journal_->push_back(platform_); }
    void setShopConfig(const kzq::ShopConfig*) override {}
    int getPurchasePlatform() const override { return platform_; }
    void doBuyProduct(const kzq::ShopProduct*) override {}

private:
    int platform_;
    std::vector<int>* journal_;
};

// The game's channel JSON (tools/channelcfg/channel.json) as text.
std::string gameChannelJson();
// The game's channel JSON with one top-level key's value replaced by the given
// JSON text (or added).
std::string channelJsonWith(const std::string& key, const std::string& valueJson);

// A folder of packaged assets in place of resources/ for the process: the
// game's texts, and a channel file only when the test writes one.
class AssetFolder {
public:
    // Copies the game's language files and makes the folder the asset root.
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    // "channel.cfg" written by the channel tool from json (which must be valid).
    void writeChannel(const std::string& json);
    // "channel.cfg" with exactly these bytes.
    void writeChannelBytes(const std::string& bytes);
    void removeChannel();
    const std::string& path() const { return dir_.path(); }

private:
    testsupport::TempDir dir_;
};

// The game booted as the engine boots it: the entry hook's delegate, the host
// that launches and steps it, and the exit statuses the game asked for (the
// process is not ended). Assets come from resources/ unless an AssetFolder
// was made first.
class Boot {
public:
    Boot();
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    // Launches (the whole start-up); the host's answer.
    bool launch();
    // Frames of 1/60 s covering that many seconds of game time.
    void advance(double seconds);

    engine::ApplicationHost host;
    std::unique_ptr<GameApp> app;
    std::vector<int> exits;
};

// Whether an event dispatched on another thread reaches its listener once the
// frames run: steps one frame at a time until it has (the hand-over drain).
bool handOverReachesTheGameThread();

// Hands the worker threads' events over to the game thread, without
// advancing game time, until the journal holds count names or the wait (real
// time; by default long enough for a sanitizer build) runs out.
bool awaitCount(const testsupport::EventJournal& journal, size_t count,
                std::chrono::milliseconds wait = std::chrono::seconds(20));

// The arguments of each recorded Java call of that name, in order.
std::vector<std::vector<std::string>> javaCalls(const std::string& name);
// The names of every recorded Java call, in order.
std::vector<std::string> javaCallNames();
// The save file's identity on disk (every save replaces the file, so it
// changes); 0 while there is none.
ino_t saveFileIdentity();

}  // namespace startuptest
