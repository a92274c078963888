/*
 * Carries the three free-spin fields to and from a keyed stream, with decode naming exactly the
 * keys encode writes.
 */
#include "logic/SlotFreeSpin.h"

#include "kzq/core/KeyedStream.h"

void SlotFreeSpin::encode(kzq::KeyedStream& stream) const {
    stream.push("freespin", freespin).push("betLevel", betLevel).push("betLineCount", betLineCount);
}

void SlotFreeSpin::decode(const kzq::KeyedStream& stream) {
    stream.pop("freespin", freespin).pop("betLevel", betLevel).pop("betLineCount", betLineCount);
}
