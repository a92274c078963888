#include "kzq/platform/MOLPointsCardShopMan.h"

#include "engine/Log.h"
#include "kzq/platform/MOLPointsCardShopConfig.h"
#include "kzq/platform/MOLVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {
namespace {

constexpr int kPercentBase = 100;

// percent x amount x quantity / price / 100 in 128 bits, so no product of the
// server's numbers overflows; clamped to the 64-bit range.
int64_t coinsAtRate(int percent, int64_t amount, uint32_t quantity, int64_t price) {
    __extension__ typedef __int128 Wide;
    const Wide coins = static_cast<Wide>(percent) * amount * quantity / price / kPercentBase;
    if (coins > INT64_MAX) return INT64_MAX;
    return coins < 0 ? 0 : static_cast<int64_t>(coins);
}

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
    return coinsAtRate(percent, verdict->amount, rate->quantity, rate->priceInFractionUnit);
}

bool MOLPointsCardShopMan::paysCoins(const MOLVerifyPurchaseRes& verdict) const {
    return verdict.amount > 0 && !items_.empty();
}

void MOLPointsCardShopMan::reset() {
    resetPurchases();
    items_.clear();
}

}  // namespace kzq
