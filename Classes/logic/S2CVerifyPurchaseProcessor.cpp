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
    const bool ok = reply->retcode == 0;
    if (!PurchaseLedger::getInstance()->admit(result->purchasePlatform, reply->getOrderId(), result->productId, ok)) {
        engine::log("error:S2CVerifyPurchaseProcessor::process, verdict for no open order, platform=%d",
                    result->purchasePlatform);
        return;
    }
    shop->onVerifyPurchase(ok, result);
}
