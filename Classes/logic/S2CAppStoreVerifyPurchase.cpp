/*
 * Gives the shared verdict message an App Store type id and the res record it fills.
 */
#include "logic/S2CAppStoreVerifyPurchase.h"

#include "logic/MessageTypes.h"

S2CAppStoreVerifyPurchase::S2CAppStoreVerifyPurchase() : S2CVerifyPurchase(kS2CAppStoreVerifyPurchase, &res) {}

kzq::Protocol* S2CAppStoreVerifyPurchase::create() { return new S2CAppStoreVerifyPurchase(); }
