// A shop's configuration from the logic server: the provider's configuration
// record (held by the subclass) merged into the message.
#pragma once

#include "kzq/net/Protocol.h"

namespace kzq {
class ShopConfig;
}

class S2CShopConfig : public kzq::Protocol {
public:
    S2CShopConfig(const S2CShopConfig&) = delete;
    S2CShopConfig& operator=(const S2CShopConfig&) = delete;

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then the configuration's keys.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    const kzq::ShopConfig* getConfig() const { return config_; }

protected:
    // config: the subclass's own record (it must outlive the message).
    S2CShopConfig(int typeId, kzq::ShopConfig* config);

private:
    kzq::ShopConfig* config_;
};
