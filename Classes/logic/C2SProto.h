// The common head of every request to the game servers: the client version,
// the app and store identity of the build, and the device id.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/net/Protocol.h"

class C2SProto : public kzq::Protocol {
public:
    // Sets type; the head stays empty until the sender fills it (MsgMan::fillBaseInfo).
    explicit C2SProto(int typeId);

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then "version", "appId", "targetPlatform", "releasePlatform", "identity".
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    // The client version.
    std::string version;
    // The app identity of the channel.
    int32_t appId = 0;
    // The library's target platform (2 Android).
    int32_t targetPlatform = 0;
    // The store channel (1000 Google Play).
    int32_t releasePlatform = 0;
    // The device's unique id.
    std::string identity;
};
