#include "kzq/platform/ShopMan.h"

#include "kzq/platform/ShopProduct.h"

namespace kzq {

std::map<int, ShopMan*> ShopMan::_supportedShopMans;
std::map<int, ShopMan*> ShopMan::_activeShopMans;
int ShopMan::_playerLevel = 0;
int ShopMan::_discountPercent = 100;

int64_t ShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                                int percent) const {
    (void)result;
    if (product == nullptr) return 0;
    return static_cast<int64_t>(product->quantity) * percent / 100;
}

bool ShopMan::canActivate() const { return hasServerRequestCallback_ && _playerLevel >= activeLevel_; }

ShopMan* ShopMan::getSupportedShopMan(int platform) {
    const auto it = _supportedShopMans.find(platform);
    return it == _supportedShopMans.end() ? nullptr : it->second;
}

ShopMan* ShopMan::getActiveShopMan(int platform) {
    const auto it = _activeShopMans.find(platform);
    return it == _activeShopMans.end() ? nullptr : it->second;
}

void ShopMan::activateShopMan(ShopMan* man, bool active) {
    if (man == nullptr) return;
    if (active) {
        _activeShopMans[man->getPurchasePlatform()] = man;
    } else {
        _activeShopMans.erase(man->getPurchasePlatform());
    }
}

void ShopMan::setPlayerLevel(int level) {
    _playerLevel = level;
    for (const auto& entry : _supportedShopMans) entry.second->checkActivate();
}

void ShopMan::checkUnfinishedPurchases() {
    // A manager may leave the map while it checks: walk a copy.
    const std::map<int, ShopMan*> active = _activeShopMans;
    for (const auto& entry : active) entry.second->doCheckUnfinishedPurchases();
}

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

}  // namespace kzq
