// A Google Play shop for the tests: it keeps the configured packages like the
// real one, and a purchase is "paid" by the test, which hands the verify
// request to the game exactly as the Google Play shop does once the store has
// taken the payment.
#pragma once

#include <string>
#include <vector>

#include "kzq/platform/GooglePlayProduct.h"
#include "kzq/platform/ShopMan.h"

namespace sessiontest {

class FakeGooglePlayShop final : public kzq::ShopMan {
public:
    static constexpr int kPlatform = 2;

    void init() override {}
    // Copies the packages; an empty list changes nothing.
    void setShopConfig(const kzq::ShopConfig* config) override;
    int getPurchasePlatform() const override { return kPlatform; }
    void doBuyProduct(const kzq::ShopProduct* product) override;
    // A verified verdict goes on to the game's verified callback.
    void onPostVerifyPurchase(bool ok, const kzq::ShopVerifyPurchaseRes* result) override;

    // The store took the payment for productId under orderId: the verify
    // request to the game, then the payment callback.
    void pay(const std::string& productId, const std::string& orderId);
    // Registers this shop as the supported one of its platform.
    void support();

    std::vector<kzq::GooglePlayProduct> items;
    // Products whose purchase was started, in order.
    std::vector<std::string> started;
    // Verdicts heard (ok flags), in order.
    std::vector<bool> verdicts;
};

}  // namespace sessiontest
