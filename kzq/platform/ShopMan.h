// The coin shop as game code sees it: the base of every payment provider's
// manager, with the registries of the managers the channel enables
// ("supported") and of those that may sell now ("active"). Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kzq {

class ShopConfig;
class ShopProduct;
class ShopVerifyPurchaseRes;

class ShopMan {
public:
    // Subscribes the manager to its payment bridge's results.
    virtual void init() = 0;
    // Installs a product list (rebuilding the price list with it).
    virtual void setShopConfig(const ShopConfig* config) = 0;
    // The provider's purchase platform id (2 Google Play, 3 to 8 the others).
    virtual int getPurchasePlatform() const = 0;
    // Coins credited for a verified product: quantity x percent / 100 (the
    // server's reply is not consulted); 0 for a null product.
    virtual int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                                   int percent) const;
    // Hooks run by checkActivate on every check.
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    // Whether the manager may sell: the player's level reaches its activeLevel.
    virtual bool canActivate() const;
    // Looks for purchases paid but not finished.
    virtual void doCheckUnfinishedPurchases() {}

    // The manager registered under a purchase platform id, or null.
    static ShopMan* getSupportedShopMan(int platform);
    static ShopMan* getActiveShopMan(int platform);
    // Enters (true) or removes (false) the manager in the active map under its platform.
    static void activateShopMan(ShopMan* man, bool active);
    // Stores the player level, then checkActivate on every supported manager in id order.
    static void setPlayerLevel(int level);
    // doCheckUnfinishedPurchases on every active manager in id order.
    static void checkUnfinishedPurchases();

    // No products or canActivate false: deactivated and out of the active map;
    // otherwise activated and in it.
    void checkActivate();
    // The first product with that id, or null.
    const ShopProduct* getProduct(const std::string& productId) const;
    const std::vector<const ShopProduct*>& getProducts() const { return products_; }
    const std::vector<double>& getPrices() const { return prices_; }
    const std::string& getCurrency() const { return currency_; }

    static std::map<int, ShopMan*> _supportedShopMans;
    static std::map<int, ShopMan*> _activeShopMans;
    static int _playerLevel;
    // Percent the shop applies to its packages' coins; 100 means no bonus.
    static int _discountPercent;

protected:
    ShopMan() = default;
    ~ShopMan() = default;
    // Products in configuration order, owned by the subclass's configuration.
    std::vector<const ShopProduct*> products_;
    std::vector<double> prices_;
    std::string currency_;
    int32_t activeLevel_ = 0;
    // TODO(platform services): not built yet; the server-request callback, the
    // purchase entry and the four purchase callbacks come with the payment
    // providers. Until one is installed no manager can sell.
    bool hasServerRequestCallback_ = false;
};

}  // namespace kzq
