/*
 * Takes a purchase through three steps: doBuyProduct copies the listed product and starts the
 * charge, onBillingResult ends it and asks the server to verify it, and onPostVerifyPurchase
 * credits the answer. After the second step the product waits in verifications_, which leaves
 * current_ free for the next purchase. init has to run first, or no billing result reaches this
 * object.
 */
#include "kzq/platform/CMGCShopMan.h"

#include <string>

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/CMGCPurchaseHelper.h"
#include "kzq/platform/CMGCShopConfig.h"
#include "kzq/platform/CMGCVerifyPurchaseReq.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

CMGCShopMan* CMGCShopMan::getInstance() {
    static CMGCShopMan instance;
    return &instance;
}

int CMGCShopMan::getPurchasePlatform() const { return PurchasePlatform::kCMGC; }

void CMGCShopMan::init() {
    CMGCPurchaseHelper* helper = CMGCPurchaseHelper::getInstance();
    helper->init();
    helper->addEventListener(kEventTypeCMGCBillingResult, this, &CMGCShopMan::onBillingResult);
}

void CMGCShopMan::setShopConfig(const ShopConfig* config) {
    // A null pointer and another platform's configuration both give null here and are ignored.
    const auto* cmgc = dynamic_cast<const CMGCShopConfig*>(config);
    if (cmgc == nullptr) return;
    // Icon and level are set only after this succeeds, so they keep their old values when no
    // product is taken.
    if (!installProducts(cmgc->products, items_, [](const CMGCProduct&) { return true; })) return;
    icon_ = cmgc->icon;
    activeLevel_ = cmgc->activeLevel;
}

void CMGCShopMan::doBuyProduct(const ShopProduct* product) {
    const ShopProduct* listed = listedForPurchase(product, "CMGCShopMan");
    if (listed == nullptr) return;
    // A copy, so the purchase keeps its data if a new configuration replaces items_ during the
    // charge.
    current_ = static_cast<const CMGCProduct&>(*listed);
    // Set before the billing call, so that a result arriving during that call is accepted.
    charging_ = true;
    CMGCPurchaseHelper::getInstance()->doBilling(current_.useSms != 0, current_.isRepeated != 0, current_.billingIndex);
}

void CMGCShopMan::onBillingResult(WEvent* event) {
    const auto* billed = static_cast<CMGCBillingResultEvent*>(event);
    if (!charging_) {
        engine::log("error:CMGCShopMan::onBillingResult, result %d with no charge under way", billed->result);
        onPostBuyProductFailed(std::string());
        return;
    }
    // Copied and cleared before any callback runs; a callback that starts another purchase would
    // otherwise have its new charge wiped here.
    const CMGCProduct product = current_;
    charging_ = false;
    current_ = CMGCProduct();
    if (billed->result != 0) {
        onPostBuyProductFailed(product.productId);
        return;
    }
    if (!serverRequestCallback_) {
        engine::log("error:CMGCShopMan::onBillingResult, %s charged with no server to verify it",
                    product.productId.c_str());
        return;
    }
    // Recorded before the request goes out, so that a quick verdict finds its entry. The charge
    // has no order id, so only the product id links the two.
    verifications_.add(std::string(), product);
    CMGCVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = product.productId;
    sendToServer(request);
    onPostBuyProductSuccess(product.productId, std::string());
}

// Only looks the charge up, so it has to be asked before onPostVerifyPurchase takes the entry out.
bool CMGCShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    return result != nullptr && verifications_.find(result->productId, nullptr) != nullptr;
}

void CMGCShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    if (result == nullptr) return;
    // The verdict names no charge: it answers the oldest open one of its product.
    ShopVerifications<CMGCProduct>::Entry open;
    if (!verifications_.take(result->productId, nullptr, open)) {
        engine::log("error:CMGCShopMan::onPostVerifyPurchase, a verdict on %s, which has no open charge",
                    result->productId.c_str());
        return;
    }
    // The entry is already taken at this point, so a refusal closes the charge too, without a
    // credit.
    if (ok) onPostVerifyPurchaseSuccess(result, std::string(), &open.product);
}

void CMGCShopMan::reset() {
    // This drops the billing listener as well, so init must run again before another purchase.
    CMGCPurchaseHelper::getInstance()->removeAllForListener(this);
    clearShop();
    items_.clear();
    charging_ = false;
    current_ = CMGCProduct();
    verifications_.clear();
}

}  // namespace kzq
