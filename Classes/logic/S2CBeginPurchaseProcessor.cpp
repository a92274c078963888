/*
 * Routes the answer to the active shop of the platform named in the provider's record.
 */
#include "logic/S2CBeginPurchaseProcessor.h"

#include "kzq/platform/ShopBeginPurchaseRes.h"
#include "kzq/platform/ShopMan.h"
#include "logic/S2CBeginPurchase.h"

void S2CBeginPurchaseProcessor::process(const void* protocol) const {
    const auto* reply = static_cast<const S2CBeginPurchase*>(static_cast<const kzq::Protocol*>(protocol));
    const kzq::ShopBeginPurchaseRes* result = reply->getResult();
    // Without a record there is no purchasePlatform to look up, so the answer is dropped.
    if (result == nullptr) return;
    kzq::ShopMan* shop = kzq::ShopMan::getActiveShopMan(result->purchasePlatform);
    if (shop != nullptr) shop->onBeginPurchase(reply->retcode == 0, result);
}
