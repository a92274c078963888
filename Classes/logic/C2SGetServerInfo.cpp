/*
 * Extends the common request head with the player's locale, progress and ad support. Both
 * directions use the same key names, so encode and decode must change together.
 */
#include "logic/C2SGetServerInfo.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

C2SGetServerInfo::C2SGetServerInfo() : C2SProto(kC2SGetServerInfo) {}

void C2SGetServerInfo::encode(kzq::JsonStream& stream) const {
    C2SProto::encode(stream);
    stream.push("countryCode", countryCode)
        .push("lang", lang)
        .push("level", level)
        .push("coin", static_cast<long long>(coin))
        .push("supportedAdPlatforms", supportedAdPlatforms)
        .push("supportedAdLocations", supportedAdLocations);
}

void C2SGetServerInfo::decode(const kzq::JsonStream& stream) {
    C2SProto::decode(stream);
    // int64_t may be a different type from long long, so the value is read into a real long long
    // and then copied.
    long long coins = 0;
    stream.pop("countryCode", countryCode)
        .pop("lang", lang)
        .pop("level", level)
        .pop("coin", coins)
        .pop("supportedAdPlatforms", supportedAdPlatforms)
        .pop("supportedAdLocations", supportedAdLocations);
    coin = coins;
}
