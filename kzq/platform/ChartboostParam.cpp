/*
 * Writes and reads the location name under one key, which both directions must share.
 */
#include "kzq/platform/ChartboostParam.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ChartboostParam::encode(JsonStream& stream) const { stream.push("cbLocation", cbLocation); }

void ChartboostParam::decode(const JsonStream& stream) { stream.pop("cbLocation", cbLocation); }

}  // namespace kzq
