/*
 * Plays both ends of a store purchase in memory: packages are copied in and published as products,
 * pay() submits a verify request and then reports the payment, and the verdict that comes back is
 * logged before a good one is passed on.
 */
#include "FakeGooglePlayShop.h"

#include "kzq/platform/GooglePlayShopConfig.h"
#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"
#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"

namespace sessiontest {

void FakeGooglePlayShop::setShopConfig(const kzq::ShopConfig* config) {
    const auto* google = dynamic_cast<const kzq::GooglePlayShopConfig*>(config);
    if (google == nullptr || google->products.empty()) return;
    items = google->products;
    std::vector<const kzq::ShopProduct*> list;
    // These pointers lead into items, so they hold only until items is next assigned.
    for (const kzq::GooglePlayProduct& item : items) list.push_back(&item);
    setProducts(list);
    currency_ = items.front().currency;
}

void FakeGooglePlayShop::doBuyProduct(const kzq::ShopProduct* product) { started.push_back(product->productId); }

void FakeGooglePlayShop::onPostVerifyPurchase(bool ok, const kzq::ShopVerifyPurchaseRes* result) {
    verdicts.push_back(ok);
    const auto* google = dynamic_cast<const kzq::GooglePlayVerifyPurchaseRes*>(result);
    // A refused verdict, or a result that is not Google Play's, is still recorded above but goes
    // no further.
    if (ok && google != nullptr) onPostVerifyPurchaseSuccess(google, google->orderId);
}

void FakeGooglePlayShop::pay(const std::string& productId, const std::string& orderId) {
    kzq::GooglePlayVerifyPurchaseReq request;
    request.countryCode = "US";
    request.productId = productId;
    request.packageName = "kzq.quorvane";
    request.purchaseData = "{\"orderId\":\"" + orderId + "\",\"productId\":\"" + productId + "\"}";
    request.signature = "c2lnbmF0dXJl";
    request.orderId = orderId;
    sendToServer(request);
    onPostBuyProductSuccess(productId, orderId);
}

void FakeGooglePlayShop::support() { kzq::ShopMan::_supportedShopMans[kPlatform] = this; }

}  // namespace sessiontest
