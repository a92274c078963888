// The Google Play shop's configuration from the logic server; the game also
// builds one for its built-in coin packages.
#pragma once

#include "kzq/platform/GooglePlayShopConfig.h"
#include "logic/S2CShopConfig.h"

class S2CGooglePlayShopConfig : public S2CShopConfig {
public:
    S2CGooglePlayShopConfig();
    static kzq::Protocol* create();

    kzq::GooglePlayShopConfig config;
};
