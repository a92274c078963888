#include "logic/S2CGetServerInfo.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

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
    // The clock passes 2^31 - 1 in 2038: read it wide, so that a server writing
    // it unsigned (or as the same 32 bits signed) is still understood.
    long long time = 0;
    stream.pop("version", version).pop("serverTime", time);
    if (time < INT32_MIN || time > static_cast<long long>(UINT32_MAX)) {
        throw std::range_error("serverTime out of range");
    }
    serverTime = static_cast<uint32_t>(time);
    stream.pop("serverConfig", serverConfig);
}
