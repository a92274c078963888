/*
 * Puts a shop with packages chosen by the test in place as the active one for as long as the
 * object lives. The constructor sets up the request callback, loads the packages and only then
 * registers and activates the shop; the destructor undoes the last two steps in reverse. Tests
 * change the list midway with the same method the constructor uses.
 */
#include "TestShop.h"

namespace lobbytest {

TestShop::TestShop(const std::vector<kzq::ShopProduct>& packages) {
    // Purchases need a way to the server; this one goes nowhere.
    serverRequestCallback_ = [](const kzq::ShopServerReq&) {};
    replacePackages(packages);
    kzq::ShopMan::_supportedShopMans[kPlatform] = this;
    kzq::ShopMan::activateShopMan(this, true);
}

TestShop::~TestShop() {
    kzq::ShopMan::activateShopMan(this, false);
    kzq::ShopMan::_supportedShopMans.erase(kPlatform);
}

void TestShop::replacePackages(const std::vector<kzq::ShopProduct>& packages) {
    packages_ = packages;
    std::vector<const kzq::ShopProduct*> list;
    // The pointers lead into the member copy and not the argument, which may be a temporary.
    for (const kzq::ShopProduct& item : packages_) list.push_back(&item);
    setProducts(list);
    // front() is undefined on an empty vector, and a shop without packages is a valid case.
    currency_ = packages_.empty() ? std::string() : packages_.front().currency;
}

kzq::ShopProduct package(const std::string& id, uint32_t quantity, uint32_t originQuantity, uint32_t discount,
                         const std::string& price, const std::string& currency) {
    kzq::ShopProduct product;
    product.productId = id;
    product.quantity = quantity;
    product.originQuantity = originQuantity;
    product.discount = discount;
    product.price = price;
    product.currency = currency;
    product.showInShop = 1;
    return product;
}

}  // namespace lobbytest
