/*
 * Stores an announced event as three strings and reads it back; the date passes through as
 * unparsed text.
 */
#include "logic/EventConfig.h"

#include "kzq/core/JsonStream.h"

void EventConfig::encode(kzq::JsonStream& stream) const {
    stream.push("title", title).push("date", date).push("content", content);
}

void EventConfig::decode(const kzq::JsonStream& stream) {
    stream.pop("title", title).pop("date", date).pop("content", content);
}
