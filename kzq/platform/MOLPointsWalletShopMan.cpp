/*
 * Supplies the shared MOL purchase flow with the wallet's platform number and product list.
 */
#include "kzq/platform/MOLPointsWalletShopMan.h"

#include "kzq/platform/MOLPointsWalletShopConfig.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {

MOLPointsWalletShopMan* MOLPointsWalletShopMan::getInstance() {
    static MOLPointsWalletShopMan instance;
    return &instance;
}

int MOLPointsWalletShopMan::getPurchasePlatform() const { return PurchasePlatform::kMOLPointsWallet; }

void MOLPointsWalletShopMan::setShopConfig(const ShopConfig* config) {
    const auto* wallet = dynamic_cast<const MOLPointsWalletShopConfig*>(config);
    if (wallet == nullptr) return;
    // The list goes in first: when installProducts returns false, the icon and level keep their
    // old values and so never describe a list that was not taken.
    if (!installProducts(wallet->products, items_, [](const MOLPointsWalletProduct&) { return true; })) return;
    icon_ = wallet->icon;
    activeLevel_ = wallet->activeLevel;
}

void MOLPointsWalletShopMan::reset() {
    resetPurchases();
    items_.clear();
}

}  // namespace kzq
