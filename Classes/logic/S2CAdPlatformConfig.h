// An ad network's account values from the logic server: the network's record
// (held by the subclass) merged into the message.
#pragma once

#include "kzq/net/Protocol.h"

namespace kzq {
class AdPlatformConfig;
}

class S2CAdPlatformConfig : public kzq::Protocol {
public:
    S2CAdPlatformConfig(const S2CAdPlatformConfig&) = delete;
    S2CAdPlatformConfig& operator=(const S2CAdPlatformConfig&) = delete;

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then the record's keys ("adPlatform" first).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    const kzq::AdPlatformConfig* getConfig() const { return config_; }

protected:
    // config: the subclass's own record (it must outlive the message).
    S2CAdPlatformConfig(int typeId, kzq::AdPlatformConfig* config);

private:
    kzq::AdPlatformConfig* config_;
};
