// Reads arbitrary text as the JSON of the channel configuration, stored the
// way the build stores "channel.cfg" (the channel key's envelope, compressed),
// through the game's start-up step that opens and applies it: the services it
// names start (without a Java side, their bridges do nothing). Any crash, leak
// or sanitizer report is a bug; a refused channel is not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTempFolder.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/TargetPlatform.h"
#include "logic/InitMan.h"

namespace {

std::string& folder() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    kzq::Thread::recordMainThreadId();
    folder() = fuzzsupport::makeTempFolder("channel_config_fuzz");
    engine::FileUtils::getInstance()->setSearchPaths({folder() + "/"});
    kzq::KZQConfigMan::_targetPlatform = kzq::TargetPlatform::kAndroid;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string stored(reinterpret_cast<const char*>(data), size);
    if (!kzq::CommonUtils::encodeData(stored, kzq::settings::kChannelFileKey, kzq::settings::kChannelFileOffset,
                                      kzq::settings::kChannelFileMask, true) ||
        !fuzzsupport::putFile(folder() + "/" + InitMan::kChannelFile, stored)) {
        return 0;
    }
    engine::FileUtils::getInstance()->purgeCachedEntries();
    InitMan::getInstance()->initChannel();
    return 0;
}
