/*
 * Writes and reads the fields shared by the requests derived from it. Their encode and decode call
 * these first, and these call kzq::Protocol's before their own keys, so the head leads the
 * message.
 */
#include "logic/C2SProto.h"

#include "kzq/core/JsonStream.h"

C2SProto::C2SProto(int typeId) : kzq::Protocol(typeId) {}

void C2SProto::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("version", version)
        .push("appId", appId)
        .push("targetPlatform", targetPlatform)
        .push("releasePlatform", releasePlatform)
        .push("identity", identity);
}

void C2SProto::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("version", version)
        .pop("appId", appId)
        .pop("targetPlatform", targetPlatform)
        .pop("releasePlatform", releasePlatform)
        .pop("identity", identity);
}
