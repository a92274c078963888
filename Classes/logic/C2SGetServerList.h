// The request to the gateway for the address of the logic server.
#pragma once

#include <string>

#include "logic/C2SProto.h"

class C2SGetServerList : public C2SProto {
public:
    C2SGetServerList();

    using C2SProto::decode;
    using C2SProto::encode;
    // The head's keys, then "countryCode", "lang".
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    // The device's ISO country code.
    std::string countryCode;
    // The current language code ("en", "zh-Hans", "zh-Hant").
    std::string lang;
};
