/*
 * Gives the shared shop message an App Store type id and record.
 */
#include "logic/S2CAppStoreShopConfig.h"

#include "logic/MessageTypes.h"

// The base is built before config, so it may only store this address.
S2CAppStoreShopConfig::S2CAppStoreShopConfig() : S2CShopConfig(kS2CAppStoreShopConfig, &config) {}

kzq::Protocol* S2CAppStoreShopConfig::create() { return new S2CAppStoreShopConfig(); }
