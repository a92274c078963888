#include "kzq/platform/FortumoShopMan.h"

#include <string>

#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopProduct.h"

namespace kzq {

FortumoShopMan* FortumoShopMan::getInstance() {
    static FortumoShopMan instance;
    return &instance;
}

int FortumoShopMan::getPurchasePlatform() const { return PurchasePlatform::kFortumo; }

void FortumoShopMan::doBuyProduct(const ShopProduct* product) {
    onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
}

}  // namespace kzq
