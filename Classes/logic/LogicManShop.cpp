// The built-in coin packages of the Google Play shop.
#include "kzq/net/Processor.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "logic/S2CGooglePlayShopConfig.h"

namespace {

struct BuiltInPackage {
    const char* suffix;
    uint32_t quantity;
    uint32_t originQuantity;
    uint32_t discount;
    const char* price;
    bool bestValue;
};

// Largest first; quantities in hundredths of a coin, discount the percent by
// which quantity exceeds originQuantity.
constexpr BuiltInPackage kBuiltInPackages[] = {
    {".coinpackage6", 30000000, 15000000, 100, "$99.99", true},
    {".coinpackage5", 12250000, 7000000, 75, "$49.99", false},
    {".coinpackage4", 4000000, 2500000, 60, "$19.99", false},
    {".coinpackage3", 1800000, 1200000, 50, "$9.99", false},
    {".coinpackage2", 600000, 500000, 20, "$4.99", false},
    {".coinpackage1", 220000, 200000, 10, "$1.99", false},
};

}  // namespace

void LogicMan::initGooglePlayShopConfigs() {
    const std::string prefix = MsgMan::getInstance()->getChannel().productIdPrefix;
    S2CGooglePlayShopConfig message;
    for (const BuiltInPackage& package : kBuiltInPackages) {
        kzq::GooglePlayProduct product;
        product.type = 0;
        product.productId = prefix + package.suffix;
        product.itemId = 0;
        product.quantity = package.quantity;
        product.originQuantity = package.originQuantity;
        product.discount = package.discount;
        product.price = package.price;
        product.currency = "USD";
        product.bestValue = package.bestValue ? 1 : 0;
        product.showInShop = 1;
        product.skuType = "inapp";
        message.config.products.push_back(product);
    }
    // Exactly as if the logic server had sent the list.
    const kzq::Processor* processor = kzq::Processor::getProcessor(message.type);
    if (processor != nullptr) processor->process(static_cast<const kzq::Protocol*>(&message));
}
