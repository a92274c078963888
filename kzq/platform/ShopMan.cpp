/*
 * Keeps the registry of shop managers and the purchase steps they share. checkActivate makes a
 * manager active when it has products, a server callback and the required player level, and
 * setPlayerLevel runs it again for the supported managers. A purchase goes from buyProduct to the
 * provider's doBuyProduct; server answers enter through onBeginPurchase and onVerifyPurchase,
 * which report a refusal and then hand over to the provider. The maps, player level and result
 * callbacks are static and shared, while products, prices and the server callback belong to each
 * manager.
 */
#include "kzq/platform/ShopMan.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "kzq/platform/ShopProduct.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

// Both maps are keyed by purchase platform id and hold plain pointers; erasing an entry does not
// delete the manager.
std::map<int, ShopMan*> ShopMan::_supportedShopMans;
std::map<int, ShopMan*> ShopMan::_activeShopMans;
int ShopMan::_playerLevel = 0;
int ShopMan::_discountPercent = 100;
ShopMan::PurchaseCallback ShopMan::_buyProductStartCallback;
ShopMan::PaidCallback ShopMan::_postBuyProductSuccessCallback;
ShopMan::VerifiedCallback ShopMan::_verifyPurchaseSuccessCallback;
ShopMan::PurchaseCallback ShopMan::_buyProductFailedCallback;

int64_t ShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                                int percent) const {
    (void)result;
    if (product == nullptr) return 0;
    // Widened before multiplying so that a large quantity does not overflow 32 bits. The division
    // drops the fraction: 3 at 50 percent is 150 / 100, which gives 1.
    return static_cast<int64_t>(product->quantity) * percent / 100;
}

bool ShopMan::canActivate() const { return serverRequestCallback_ && _playerLevel >= activeLevel_; }

ShopMan* ShopMan::getSupportedShopMan(int platform) {
    const auto it = _supportedShopMans.find(platform);
    return it == _supportedShopMans.end() ? nullptr : it->second;
}

ShopMan* ShopMan::getActiveShopMan(int platform) {
    const auto it = _activeShopMans.find(platform);
    return it == _activeShopMans.end() ? nullptr : it->second;
}

// Changes the map directly, without checkActivate's conditions and without calling onActivate or
// onDeactivate.
void ShopMan::activateShopMan(ShopMan* man, bool active) {
    if (man == nullptr) return;
    if (active) {
        _activeShopMans[man->getPurchasePlatform()] = man;
    } else {
        _activeShopMans.erase(man->getPurchasePlatform());
    }
}

void ShopMan::activateShopMan(int platform, bool active) { activateShopMan(getSupportedShopMan(platform), active); }

void ShopMan::setPlayerLevel(int level) {
    _playerLevel = level;
    for (const auto& entry : _supportedShopMans) entry.second->checkActivate();
}

void ShopMan::checkUnfinishedPurchases() {
    // A manager may leave the map while it checks: walk a copy.
    const std::map<int, ShopMan*> active = _activeShopMans;
    for (const auto& entry : active) entry.second->doCheckUnfinishedPurchases();
}

bool ShopMan::setShopReqToServerCallbacks(const std::map<int, ServerReqCallback>& callbacks) {
    for (const auto& entry : _supportedShopMans) {
        const auto found = callbacks.find(entry.first);
        // Stops at the first supported platform that has no callback; managers with lower ids have
        // already been given theirs.
        if (found == callbacks.end()) return false;
        entry.second->serverRequestCallback_ = found->second;
    }
    return true;
}

bool ShopMan::getActiveShopMansWithProduct(const std::string& productId, std::vector<ShopMan*>& out) {
    for (const auto& entry : _activeShopMans) {
        if (entry.second->getProduct(productId) != nullptr) out.push_back(entry.second);
    }
    // Matches are appended, so true means a find only when out came in empty.
    return !out.empty();
}

void ShopMan::getSupportedPurchasePlatforms(std::vector<int>& out) {
    for (const auto& entry : _supportedShopMans) out.push_back(entry.second->getPurchasePlatform());
}

double ShopMan::parsePrice(const std::string& text) {
    const size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return 0.0;
    // Not strtod: the price must not depend on the process's locale.
    double price = 0.0;
    // Reads from the first digit and ignores what follows the number: "$4.99 USD" gives 4.99.
    std::from_chars(text.data() + digit, text.data() + text.size(), price, std::chars_format::fixed);
    return price;
}

// Keeps prices_ parallel to products_, the same index meaning the same product. The pointers must
// not be null and must stay valid while listed, as only the pointers are stored.
void ShopMan::setProducts(std::vector<const ShopProduct*> products) {
    products_ = std::move(products);
    prices_.clear();
    prices_.reserve(products_.size());
    for (const ShopProduct* product : products_) prices_.push_back(parsePrice(product->price));
}

int64_t ShopMan::scaledCoins(int64_t a, int64_t b, int64_t c, int64_t d, int64_t e) {
    __extension__ typedef __int128 Wide;
    // Multiplies in 128 bits before dividing, then truncates at each division: 100 * 3 * 150 / 100
    // / 7 is 450 / 7, which gives 64. Neither d nor e may be zero.
    const Wide coins = static_cast<Wide>(a) * b * c / d / e;
    if (coins > INT64_MAX) return INT64_MAX;
    return coins < 0 ? 0 : static_cast<int64_t>(coins);
}

// Leaves the static state alone; with no products and no server callback left, the next
// checkActivate takes the manager out of the active map.
void ShopMan::clearShop() {
    products_.clear();
    prices_.clear();
    currency_.clear();
    icon_.clear();
    activeLevel_ = 0;
    serverRequestCallback_ = nullptr;
}

bool ShopMan::isSellable(const ShopProduct& product) {
    if (product.productId.empty()) {
        engine::log("error:ShopMan::isSellable, a product without a product id");
        return false;
    }
    // A negative 32-bit number held as unsigned lies above INT32_MAX: -1 reads as 4294967295 and
    // is refused, while 2147483647 still passes.
    if (product.quantity > static_cast<uint32_t>(INT32_MAX)) {
        engine::log("error:ShopMan::isSellable, product %s has a negative quantity", product.productId.c_str());
        return false;
    }
    return true;
}

void ShopMan::buyProduct(const ShopProduct* product) {
    // Without a server callback nothing happens at all: neither the start nor the failure callback
    // runs.
    if (!serverRequestCallback_) return;
    if (_buyProductStartCallback) _buyProductStartCallback();
    doBuyProduct(product);
}

bool ShopMan::reportsRefusedBegin(const ShopBeginPurchaseRes* result) const {
    (void)result;
    return true;
}

bool ShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    (void)result;
    return true;
}

void ShopMan::onBeginPurchase(bool ok, const ShopBeginPurchaseRes* result) {
    if (!ok && _buyProductFailedCallback && reportsRefusedBegin(result)) _buyProductFailedCallback();
    onPostBeginPurchase(ok, result);
}

void ShopMan::onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    // reportsRefusedVerify is asked before onPostVerifyPurchase, which may close the transaction
    // its answer depends on; MyCard, for one, reports only refusals of an open transaction.
    if (!ok && _buyProductFailedCallback && reportsRefusedVerify(result)) _buyProductFailedCallback();
    onPostVerifyPurchase(ok, result);
}

void ShopMan::onPostBuyProductSuccess(const std::string& productId, const std::string& orderId) {
    const int index = indexOf(productId);
    if (!_postBuyProductSuccessCallback || index < 0) return;
    _postBuyProductSuccessCallback(this, products_[static_cast<size_t>(index)], static_cast<unsigned int>(index),
                                   orderId);
}

void ShopMan::onPostBuyProductFailed(const std::string& productId) {
    (void)productId;
    if (_buyProductFailedCallback) _buyProductFailedCallback();
}

void ShopMan::onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* result, const std::string& orderId) {
    if (result == nullptr) return;
    const int index = indexOf(result->productId);
    if (!_verifyPurchaseSuccessCallback || index < 0) return;
    _verifyPurchaseSuccessCallback(this, result, products_[static_cast<size_t>(index)],
                                   static_cast<unsigned int>(index), orderId);
}

void ShopMan::onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes* result, const std::string& orderId,
                                          const ShopProduct* kept) {
    if (result == nullptr) return;
    // A listed product takes precedence and is reported with its index. The kept copy serves only
    // when the product has left the list and the ids match; it is then reported with kNotListed.
    // With neither, the call below finds no index and reports nothing.
    if (indexOf(result->productId) >= 0 || kept == nullptr || kept->productId != result->productId) {
        onPostVerifyPurchaseSuccess(result, orderId);
        return;
    }
    if (_verifyPurchaseSuccessCallback) _verifyPurchaseSuccessCallback(this, result, kept, kNotListed, orderId);
}

// True means only that the request was handed to the callback, not that the server accepted it.
bool ShopMan::sendToServer(const ShopServerReq& request) const {
    if (!serverRequestCallback_) return false;
    serverRequestCallback_(request);
    return true;
}

int ShopMan::indexOf(const std::string& productId) const {
    for (size_t i = 0; i < products_.size(); ++i) {
        if (products_[i]->productId == productId) return static_cast<int>(i);
    }
    return -1;
}

// The hooks run on every check, not just on a change of state, and before the map is updated, so a
// provider's onActivate must bear being repeated.
void ShopMan::checkActivate() {
    if (products_.empty() || !canActivate()) {
        onDeactivate();
        _activeShopMans.erase(getPurchasePlatform());
    } else {
        onActivate();
        _activeShopMans[getPurchasePlatform()] = this;
    }
}

const ShopProduct* ShopMan::getProduct(const std::string& productId) const {
    for (const ShopProduct* product : products_) {
        if (product->productId == productId) return product;
    }
    return nullptr;
}

// Returns the list's own entry for the id, not the caller's object, so the purchase uses the
// listed data. On nullptr the failure has already been reported, and the provider only has to
// return.
const ShopProduct* ShopMan::listedForPurchase(const ShopProduct* product, const char* provider) {
    const ShopProduct* listed = product != nullptr ? getProduct(product->productId) : nullptr;
    if (listed == nullptr) {
        engine::log("error:%s::doBuyProduct, the product is not in the list", provider);
        onPostBuyProductFailed(product != nullptr ? product->productId : std::string());
    }
    return listed;
}

}  // namespace kzq
