#include "kzq/platform/CMGCShopMan.h"

#include <string>

#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopProduct.h"

namespace kzq {

CMGCShopMan* CMGCShopMan::getInstance() {
    static CMGCShopMan instance;
    return &instance;
}

int CMGCShopMan::getPurchasePlatform() const { return PurchasePlatform::kCMGC; }

void CMGCShopMan::doBuyProduct(const ShopProduct* product) {
    onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
}

}  // namespace kzq
