#include "logic/S2CGetServerInfo.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

S2CGetServerInfo::S2CGetServerInfo() : kzq::Protocol(kS2CGetServerInfo) {}

kzq::Protocol* S2CGetServerInfo::create() { return new S2CGetServerInfo(); }

void S2CGetServerInfo::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("version", version)
        .push("serverTime", static_cast<unsigned int>(serverTime))
        .push("serverConfig", serverConfig);
}

void S2CGetServerInfo::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    unsigned int time = 0;
    stream.pop("version", version).pop("serverTime", time).pop("serverConfig", serverConfig);
    serverTime = time;
}
