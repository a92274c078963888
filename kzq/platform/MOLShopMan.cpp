#include "kzq/platform/MOLShopMan.h"

#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

void MOLShopMan::doBuyProduct(const ShopProduct* product) {
    onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
}

}  // namespace kzq
