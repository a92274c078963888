/*
 * Stores a DateTime as six flat integers and reads them back; encode and decode have to agree on
 * the key names.
 */
#include "logic/DateTime.h"

#include "kzq/core/JsonStream.h"

void DateTime::encode(kzq::JsonStream& stream) const {
    stream.push("year", year).push("mon", mon).push("mday", mday).push("hour", hour).push("min", min).push("sec", sec);
}

void DateTime::decode(const kzq::JsonStream& stream) {
    stream.pop("year", year).pop("mon", mon).pop("mday", mday).pop("hour", hour).pop("min", min).pop("sec", sec);
}
