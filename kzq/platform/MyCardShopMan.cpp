#include "kzq/platform/MyCardShopMan.h"

#include <string>

#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopProduct.h"

namespace kzq {

MyCardShopMan* MyCardShopMan::getInstance() {
    static MyCardShopMan instance;
    return &instance;
}

int MyCardShopMan::getPurchasePlatform() const { return PurchasePlatform::kMyCard; }

void MyCardShopMan::doBuyProduct(const ShopProduct* product) {
    onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
}

}  // namespace kzq
