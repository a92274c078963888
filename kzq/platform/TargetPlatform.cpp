/*
 * Finds a platform's name in a constant table that is built once, on the first call.
 */
#include "kzq/platform/TargetPlatform.h"

#include "kzq/platform/NameTable.h"

namespace kzq {

const std::string& TargetPlatform::getTargetPlatformName(int platform) {
    static const NameTable::Entries kNames = {{kNone, ""}, {kIOS, "IOS"}, {kAndroid, "Android"}};
    return NameTable::lookup(kNames, platform);
}

}  // namespace kzq
