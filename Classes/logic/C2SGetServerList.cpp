/*
 * Adds the country and language codes to the common request head; encode and decode must keep to
 * the same two keys.
 */
#include "logic/C2SGetServerList.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

C2SGetServerList::C2SGetServerList() : C2SProto(kC2SGetServerList) {}

void C2SGetServerList::encode(kzq::JsonStream& stream) const {
    C2SProto::encode(stream);
    stream.push("countryCode", countryCode).push("lang", lang);
}

void C2SGetServerList::decode(const kzq::JsonStream& stream) {
    C2SProto::decode(stream);
    stream.pop("countryCode", countryCode).pop("lang", lang);
}
