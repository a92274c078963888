/*
 * Gives the shared shop message a Google Play type id and record.
 */
#include "logic/S2CGooglePlayShopConfig.h"

#include "logic/MessageTypes.h"

S2CGooglePlayShopConfig::S2CGooglePlayShopConfig() : S2CShopConfig(kS2CGooglePlayShopConfig, &config) {}

kzq::Protocol* S2CGooglePlayShopConfig::create() { return new S2CGooglePlayShopConfig(); }
