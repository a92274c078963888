// The shop manager of MOL Points cards (purchase platform 4): the MOL payment
// road of MOLShopMan; a card pays the amount it holds, turned into coins at
// the rate of the packages' prices.
#pragma once

#include <cstdint>
#include <vector>

#include "kzq/platform/MOLPointsCardProduct.h"
#include "kzq/platform/MOLShopMan.h"

namespace kzq {

class MOLPointsCardShopMan final : public MOLShopMan {
public:
    // The process-wide instance, made on first use.
    static MOLPointsCardShopMan* getInstance();

    // Takes a card configuration's sellable products, icon and activeLevel; a
    // package priced at 0 or less has no rate and is skipped with an "error:"
    // line. One without a sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // The verdict's paid amount A at the rate of the first package (in list
    // order) priced at most A, or of the last one: percent x A x its quantity
    // / its price / 100, truncated, at most INT64_MAX; 0 for a verdict that is
    // no MOL verdict or an amount of 0 or less.
    int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                           int percent) const override;

    const std::vector<MOLPointsCardProduct>& getItems() const { return items_; }
    // Back to the state of a new instance (tests).
    void reset();

protected:
    // A card verified with no amount, or with no package to rate it, pays nothing.
    bool paysCoins(const MOLVerifyPurchaseRes& verdict) const override;

private:
    MOLPointsCardShopMan() = default;

    std::vector<MOLPointsCardProduct> items_;
};

}  // namespace kzq
