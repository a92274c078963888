/*
 * Adds one integer to the base protocol's keys; encode and decode must use the same key name for a
 * round trip.
 */
#include "logic/S2CError.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

S2CError::S2CError() : kzq::Protocol(kS2CError) {}

kzq::Protocol* S2CError::create() { return new S2CError(); }

void S2CError::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("error", error);
}

void S2CError::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("error", error);
}
