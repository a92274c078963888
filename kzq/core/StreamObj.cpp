/*
 * Without an override, encoding leaves the stream untouched and decoding leaves the record's
 * fields as they were.
 */
#include "kzq/core/StreamObj.h"

namespace kzq {

void StreamObj::encode(JsonStream&) const {}
void StreamObj::decode(const JsonStream&) {}
void StreamObj::encode(BinaryStream&) const {}
void StreamObj::decode(const BinaryStream&) {}
void StreamObj::encode(KeyedStream&) const {}
void StreamObj::decode(const KeyedStream&) {}

}  // namespace kzq
