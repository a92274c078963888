// The App Store shop's configuration from the logic server.
#pragma once

#include "kzq/platform/AppStoreShopConfig.h"
#include "logic/S2CShopConfig.h"

class S2CAppStoreShopConfig : public S2CShopConfig {
public:
    S2CAppStoreShopConfig();
    static kzq::Protocol* create();

    kzq::AppStoreShopConfig config;
};
