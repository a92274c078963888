#include "logic/S2CVerifyPurchaseProcessor.h"

#include "engine/Log.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"
#include "logic/PurchaseLedger.h"
#include "logic/S2CVerifyPurchase.h"

void S2CVerifyPurchaseProcessor::process(const void* protocol) const {
    const auto* reply = static_cast<const S2CVerifyPurchase*>(static_cast<const kzq::Protocol*>(protocol));
    const kzq::ShopVerifyPurchaseRes* result = reply->getResult();
    kzq::ShopMan* shop = kzq::ShopMan::getActiveShopMan(result->purchasePlatform);
    if (shop == nullptr) return;
    bool ok = reply->retcode == 0;
    switch (PurchaseLedger::getInstance()->stateOf(result->purchasePlatform, reply->getOrderId(), result->productId)) {
        case PurchaseLedger::State::kUnknown:
            engine::log("error:S2CVerifyPurchaseProcessor::process, verdict for no open order, platform=%d",
                        result->purchasePlatform);
            return;
        case PurchaseLedger::State::kCredited:
            // Verified and credited before (perhaps before a restart): a later
            // verdict cannot undo that, and the shop may still have to finish
            // the purchase at the store. Nothing is credited again.
            ok = true;
            break;
        case PurchaseLedger::State::kOpen: break;
    }
    shop->onVerifyPurchase(ok, result);
}
