// The shop manager of the MOL Points wallet (purchase platform 3): the MOL
// payment road of MOLShopMan, each verified package paying its quantity.
#pragma once

#include <vector>

#include "kzq/platform/MOLPointsWalletProduct.h"
#include "kzq/platform/MOLShopMan.h"

namespace kzq {

class MOLPointsWalletShopMan final : public MOLShopMan {
public:
    // The process-wide instance, made on first use.
    static MOLPointsWalletShopMan* getInstance();

    // Takes a wallet configuration's sellable products, icon and activeLevel;
    // one without a sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;

    const std::vector<MOLPointsWalletProduct>& getItems() const { return items_; }
    // Back to the state of a new instance (tests).
    void reset();

private:
    MOLPointsWalletShopMan() = default;

    std::vector<MOLPointsWalletProduct> items_;
};

}  // namespace kzq
