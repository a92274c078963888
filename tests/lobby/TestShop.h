// A coin shop for the popups' tests: it sells the packages it is given and notes
// every purchase started; it is the one active shop while it lives.
#pragma once

#include <string>
#include <vector>

#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"

namespace lobbytest {

class TestShop final : public kzq::ShopMan {
public:
    static constexpr int kPlatform = 2;

    // Active with these packages (their order is the shop's).
    explicit TestShop(const std::vector<kzq::ShopProduct>& packages);
    ~TestShop();
    TestShop(const TestShop&) = delete;
    TestShop& operator=(const TestShop&) = delete;

    // Replaces the packages, as a new configuration from the server does.
    void replacePackages(const std::vector<kzq::ShopProduct>& packages);

    void init() override {}
    void setShopConfig(const kzq::ShopConfig* config) override { (void)config; }
    int getPurchasePlatform() const override { return kPlatform; }
    void doBuyProduct(const kzq::ShopProduct* product) override { bought.push_back(product->productId); }

    // Product ids whose purchase was started, in order.
    std::vector<std::string> bought;

private:
    std::vector<kzq::ShopProduct> packages_;
};

// A package of coins (hundredths) with its price text.
kzq::ShopProduct package(const std::string& id, uint32_t quantity, uint32_t originQuantity, uint32_t discount,
                         const std::string& price, const std::string& currency);

}  // namespace lobbytest
