/*
 * Carries the network id that derived records write and read by calling these two methods first.
 */
#include "kzq/platform/AdPlatformConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AdPlatformConfig::encode(JsonStream& stream) const { stream.push("adPlatform", adPlatform); }

void AdPlatformConfig::decode(const JsonStream& stream) { stream.pop("adPlatform", adPlatform); }

}  // namespace kzq
