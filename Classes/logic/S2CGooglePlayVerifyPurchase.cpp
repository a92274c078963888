/*
 * Gives the shared verdict message a Google Play type id and the res record it fills.
 */
#include "logic/S2CGooglePlayVerifyPurchase.h"

#include "logic/MessageTypes.h"

S2CGooglePlayVerifyPurchase::S2CGooglePlayVerifyPurchase() : S2CVerifyPurchase(kS2CGooglePlayVerifyPurchase, &res) {}

kzq::Protocol* S2CGooglePlayVerifyPurchase::create() { return new S2CGooglePlayVerifyPurchase(); }
