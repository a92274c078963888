// The coin shop as game code sees it: the base of every payment provider's
// manager, with the registries of the managers the channel enables
// ("supported") and of those that may sell now ("active"). Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kzq {

class ShopBeginPurchaseRes;
class ShopConfig;
class ShopProduct;
class ShopServerReq;
class ShopVerifyPurchaseRes;

class ShopMan {
public:
    // The index handed to the callbacks for a product that is no longer in the list.
    static constexpr unsigned int kNotListed = 0xFFFFFFFFu;
    // The game's sender of a manager's request to the game server.
    using ServerReqCallback = std::function<void(const ShopServerReq& request)>;
    // A purchase started, or failed (at the store or refused by the server).
    using PurchaseCallback = std::function<void()>;
    // The store reported the payment: manager, product, its index in the
    // product list, the order id.
    using PaidCallback =
        std::function<void(ShopMan* shop, const ShopProduct* product, unsigned int index, const std::string& orderId)>;
    // The server verified the purchase: manager, verdict, product, index, order id.
    using VerifiedCallback =
        std::function<void(ShopMan* shop, const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                           unsigned int index, const std::string& orderId)>;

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
    // Whether the manager may sell: a server-request callback is installed and
    // the player's level reaches its activeLevel.
    virtual bool canActivate() const;
    // Starts the provider's payment for the product.
    virtual void doBuyProduct(const ShopProduct* product) = 0;
    // The provider's part of the server's answers (ok: result code 0); nothing by default.
    virtual void onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes* result) {
        (void)ok;
        (void)result;
    }
    virtual void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
        (void)ok;
        (void)result;
    }
    // Looks for purchases paid but not finished.
    virtual void doCheckUnfinishedPurchases() {}
    // Whether a refusal by the server is the player's to hear, so that the
    // failure callback runs for it: every refusal by default; a provider
    // answers false for a reply about nothing it has under way.
    virtual bool reportsRefusedBegin(const ShopBeginPurchaseRes* result) const;
    virtual bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const;

    // The manager registered under a purchase platform id, or null.
    static ShopMan* getSupportedShopMan(int platform);
    static ShopMan* getActiveShopMan(int platform);
    // Enters (true) or removes (false) the manager in the active map under its platform.
    static void activateShopMan(ShopMan* man, bool active);
    // The same for the supported manager of platform; nothing when there is none.
    static void activateShopMan(int platform, bool active);
    // Stores the player level, then checkActivate on every supported manager in id order.
    static void setPlayerLevel(int level);
    // doCheckUnfinishedPurchases on every active manager in id order.
    static void checkUnfinishedPurchases();
    // Gives every supported manager, in id order, the callback of its purchase
    // platform; false at the first one without a callback in the map (the
    // managers after it keep none).
    static bool setShopReqToServerCallbacks(const std::map<int, ServerReqCallback>& callbacks);
    // Appends every active manager (ascending id) that sells productId to out;
    // true when out is not empty afterwards.
    static bool getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& out);
    // Appends the purchase platform of every supported manager, ascending.
    static void getSupportedPurchasePlatforms(std::vector<int>& out);
    // A price text as a number: parsed from its first decimal digit ("$4.99"
    // 4.99, "NT$30" 30, "1,000" 1); 0 for a text without a digit.
    static double parsePrice(const std::string& text);
    // Whether a configured product can be sold: it has a product id, and its
    // quantity is no negative number read into the unsigned field (above
    // 2^31 - 1). A product refused is named in an "error:" line.
    static bool isSellable(const ShopProduct& product);

    // No products or canActivate false: deactivated and out of the active map;
    // otherwise activated and in it.
    void checkActivate();
    // The one entry of a purchase: nothing without a server-request callback;
    // otherwise the start callback, then the provider's payment.
    void buyProduct(const ShopProduct* product);
    // The server's answers, delivered by the game: a refusal runs the failure
    // callback (when the provider reports it), then the provider's part runs
    // either way.
    void onBeginPurchase(bool ok, const ShopBeginPurchaseRes* result);
    void onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result);
    // The first product with that id, or null.
    const ShopProduct* getProduct(const std::string& productId) const;
    const std::vector<const ShopProduct*>& getProducts() const { return products_; }
    const std::vector<double>& getPrices() const { return prices_; }
    // The currency code of the first product of the last configuration.
    const std::string& getCurrency() const { return currency_; }
    // The shop's icon where its configuration names one; "" otherwise.
    const std::string& getIcon() const { return icon_; }
    // The lowest player level at which the manager may become active.
    int32_t getActiveLevel() const { return activeLevel_; }

    static std::map<int, ShopMan*> _supportedShopMans;
    static std::map<int, ShopMan*> _activeShopMans;
    static int _playerLevel;
    // Percent the shop applies to its packages' coins; 100 means no bonus.
    static int _discountPercent;
    // The game's purchase callbacks, installed once at start-up; empty until then.
    static PurchaseCallback _buyProductStartCallback;
    static PaidCallback _postBuyProductSuccessCallback;
    static VerifiedCallback _verifyPurchaseSuccessCallback;
    static PurchaseCallback _buyProductFailedCallback;

protected:
    ShopMan() = default;
    ~ShopMan() = default;
    // For the providers: the payment callback for the product with that id
    // (nothing when the id is not in the list), the failure callback, and the
    // verified callback for the product the verdict names (nothing when it is
    // not in the list: nothing is credited).
    void onPostBuyProductSuccess(const std::string& productId, const std::string& orderId);
    void onPostBuyProductFailed(const std::string& productId);
    void onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* result, const std::string& orderId);
    // The same, but a verdict whose product has left the list is credited
    // from kept, the product as it was sold (index kNotListed), when kept
    // names the verdict's product.
    void onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* result, const std::string& orderId,
                                     const ShopProduct* kept);
    // Hands a request to the game; false when no callback is installed.
    bool sendToServer(const ShopServerReq& request) const;
    // The position of a product in the list, or -1.
    int indexOf(const std::string& productId) const;
    // For a provider's doBuyProduct: the product of that id in the list of the
    // moment, or null after an "error:<provider>::doBuyProduct" line and the
    // failure callback when it is not listed.
    const ShopProduct* listedForPurchase(const ShopProduct* product, const char* provider);
    // Installs the product list (pointers into the subclass's own records, in
    // configuration order) and rebuilds the price list with it, one price per
    // product read from its price text.
    void setProducts(std::vector<const ShopProduct*> products);
    // a x b x c / d / e (each division truncating) in 128 bits, so no product
    // of the server's numbers overflows; clamped to [0, INT64_MAX]. d and e
    // must be positive.
    static int64_t scaledCoins(int64_t a, int64_t b, int64_t c, int64_t d, int64_t e);
    // Forgets the product list, the configuration's values and the
    // server-request callback (a provider's reset for tests).
    void clearShop();
    // A provider's configuration taken whole: its sellable products (those
    // isSellable and accept pass) copied into items and installed as the
    // product list, the currency from the first. False, changing nothing, when
    // none is left.
    template <class Product, class Accept>
    bool installProducts(const std::vector<Product>& configured, std::vector<Product>& items, Accept accept);

    // Products in configuration order, owned by the subclass's configuration.
    std::vector<const ShopProduct*> products_;
    std::vector<double> prices_;
    std::string currency_;
    std::string icon_;
    int32_t activeLevel_ = 0;
    // Until the game installs it no manager can sell.
    ServerReqCallback serverRequestCallback_;
};

template <class Product, class Accept>
bool ShopMan::installProducts(const std::vector<Product>& configured, std::vector<Product>& items, Accept accept) {
    std::vector<Product> sellable;
    for (const Product& product : configured) {
        if (isSellable(product) && accept(product)) sellable.push_back(product);
    }
    if (sellable.empty()) return false;
    items = std::move(sellable);
    currency_ = items.front().currency;
    std::vector<const ShopProduct*> list;
    list.reserve(items.size());
    for (const Product& item : items) list.push_back(&item);
    setProducts(std::move(list));
    return true;
}

}  // namespace kzq
