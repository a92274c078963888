#include "kzq/platform/MOLPointsWalletShopMan.h"

#include "kzq/platform/PurchasePlatform.h"

namespace kzq {

MOLPointsWalletShopMan* MOLPointsWalletShopMan::getInstance() {
    static MOLPointsWalletShopMan instance;
    return &instance;
}

int MOLPointsWalletShopMan::getPurchasePlatform() const { return PurchasePlatform::kMOLPointsWallet; }

}  // namespace kzq
