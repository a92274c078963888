#include "kzq/platform/MOLPointsCardShopMan.h"

#include "engine/Log.h"
#include "kzq/platform/MOLPointsCardShopConfig.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {
namespace {

constexpr int64_t kPercentBase = 100;

}  // namespace

MOLPointsCardShopMan* MOLPointsCardShopMan::getInstance() {
    static MOLPointsCardShopMan instance;
    return &instance;
}

int MOLPointsCardShopMan::getPurchasePlatform() const { return PurchasePlatform::kMOLPointsCard; }

void MOLPointsCardShopMan::setShopConfig(const ShopConfig* config) {
    const auto* card = dynamic_cast<const MOLPointsCardShopConfig*>(config);
    if (card == nullptr) return;
    const auto priced = [](const MOLPointsCardProduct& product) {
        if (product.priceInFractionUnit > 0) return true;
        engine::log("error:MOLPointsCardShopMan::setShopConfig, package %s is priced at %lld; skipped",
                    product.productId.c_str(), static_cast<long long>(product.priceInFractionUnit));
        return false;
    };
    if (!installProducts(card->products, items_, priced)) return;
    icon_ = card->icon;
    activeLevel_ = card->activeLevel;
}

int64_t MOLPointsCardShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result,
                                                             const ShopProduct* product, int percent) const {
    (void)product;
    const auto* verdict = dynamic_cast<const MOLVerifyPurchaseRes*>(result);
    if (verdict == nullptr || verdict->amount <= 0 || items_.empty()) return 0;
    const MOLPointsCardProduct* rate = &items_.back();
    for (const MOLPointsCardProduct& item : items_) {
        if (item.priceInFractionUnit <= verdict->amount) {
            rate = &item;
            break;
        }
    }
    return scaledCoins(percent, verdict->amount, rate->quantity, rate->priceInFractionUnit, kPercentBase);
}

bool MOLPointsCardShopMan::paysCoins(const MOLVerifyPurchaseRes& verdict) const {
    return verdict.amount > 0 && !items_.empty();
}

void MOLPointsCardShopMan::reset() {
    resetPurchases();
    items_.clear();
}

}  // namespace kzq
