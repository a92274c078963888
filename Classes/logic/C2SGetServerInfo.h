// The request to the logic server for the server time, the current client
// version and the tuning table, with the player's level, coins and ad support.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "logic/C2SProto.h"

class C2SGetServerInfo : public C2SProto {
public:
    C2SGetServerInfo();

    using C2SProto::decode;
    using C2SProto::encode;
    // The head's keys, then "countryCode", "lang", "level", "coin",
    // "supportedAdPlatforms", "supportedAdLocations" (ascending arrays; null when empty).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    std::string countryCode;
    std::string lang;
    // The player's level.
    int32_t level = 0;
    // The player's coins, hundredths of a coin.
    int64_t coin = 0;
    // The ad platforms the build supports and the ad locations configured as valid.
    std::set<int> supportedAdPlatforms;
    std::set<int> supportedAdLocations;
};
