#include "kzq/platform/BSharkShopMan.h"

#include <string>

#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopProduct.h"

namespace kzq {

BSharkShopMan* BSharkShopMan::getInstance() {
    static BSharkShopMan instance;
    return &instance;
}

int BSharkShopMan::getPurchasePlatform() const { return PurchasePlatform::kBShark; }

void BSharkShopMan::doBuyProduct(const ShopProduct* product) {
    onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
}

}  // namespace kzq
