/*
 * Finds the shop that matches the message's type id, hands it the new configuration and then asks
 * it to activate.
 */
#include "logic/S2CShopConfigProcessor.h"

#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "logic/MessageTypes.h"
#include "logic/S2CShopConfig.h"

namespace {

// The platform comes from the message type, not from the record; a new shop message needs its own
// case here.
int purchasePlatformOf(int type) {
    switch (type) {
        case kS2CAppStoreShopConfig: return kzq::PurchasePlatform::kAppStore;
        case kS2CGooglePlayShopConfig: return kzq::PurchasePlatform::kGooglePlay;
        default: return kzq::PurchasePlatform::kNone;
    }
}

}  // namespace

void S2CShopConfigProcessor::process(const void* protocol) const {
    const auto* message = static_cast<const S2CShopConfig*>(static_cast<const kzq::Protocol*>(protocol));
    kzq::ShopMan* shop = kzq::ShopMan::getSupportedShopMan(purchasePlatformOf(message->type));
    if (shop == nullptr) return;
    // Set first, so that checkActivate runs with the new configuration.
    shop->setShopConfig(message->getConfig());
    shop->checkActivate();
}
