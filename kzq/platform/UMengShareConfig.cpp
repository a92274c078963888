/*
 * Writes and reads the sharing settings with chained push and pop calls on one JsonStream; both
 * methods use the same five keys, so a key renamed in one must be renamed in the other.
 */
#include "kzq/platform/UMengShareConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void UMengShareConfig::encode(JsonStream& stream) const {
    stream.push("appKey", appKey)
        .push("orient", orient)
        .push("supportPlatforms", supportPlatforms)
        .push("platformAppIds", platformAppIds)
        .push("platformAppSecrets", platformAppSecrets);
}

void UMengShareConfig::decode(const JsonStream& stream) {
    stream.pop("appKey", appKey)
        .pop("orient", orient)
        .pop("supportPlatforms", supportPlatforms)
        .pop("platformAppIds", platformAppIds)
        .pop("platformAppSecrets", platformAppSecrets);
}

}  // namespace kzq
