/*
 * Connects the shop to the game: install() hands the shop the functions it calls during a purchase
 * and while verifying one. A started purchase shows a message, a paid one is reported to
 * analytics, and a request for verification is entered in the purchase ledger and then sent. The
 * verdict comes back through the shop, and the ledger decides whether it may still be credited.
 * Only then do coins and protection spins change, followed by a save.
 */
#include "logic/ShopCallbacks.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/base/Color3B.h"
#include "kzq/core/Localization.h"
#include "kzq/core/StringFormat.h"
#include "kzq/platform/AppStoreVerifyPurchaseReq.h"
#include "kzq/platform/AppStoreVerifyPurchaseRes.h"
#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"
#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "logic/C2SVerifyPurchase.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/MessageTypes.h"
#include "logic/MsgMan.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/SaturatingMath.h"
#include "logic/Track.h"
#include "view/IndicatorHelper.h"

namespace {

constexpr int kCoinProductType = 0;
constexpr int kNoDiscountPercent = 100;
constexpr float kMessageSeconds = 1.0f;
const engine::Color3B kWhite(255, 255, 255);

// The indicator is started first, then given its label and, for timed messages, its time-out.
// Without the time-out the message stays until something else replaces or stops it, which suits a
// purchase still in progress.
void showMessage(const char* key, bool timed) {
    IndicatorHelper::start(nullptr);
    IndicatorHelper::setLabel(kzq::Localization::getInstance()->getLocalizedString(key).c_str(), kWhite);
    if (timed) IndicatorHelper::setTimeout(kMessageSeconds);
}

// The eight analytics arguments of a purchase: order, method, price, currency,
// product type, product id, one item, credits.
void trackPurchase(bool completed, kzq::ShopMan* shop, const kzq::ShopProduct* product, unsigned int index,
                   const std::string& orderId) {
    const std::string productType = kzq::stringFormat("%d", product->type);
    // Credits are the product's plain quantity, before any discount bonus, and 0 for products that
    // are not coins.
    const float credits = product->type == kCoinProductType ? static_cast<float>(product->quantity) : 0.0f;
    const std::vector<double>& prices = shop->getPrices();
    // The index comes from the caller, so it is checked against the price list; with 3 prices,
    // index 3 reports a price of 0 instead of reading past the end.
    const float price = index < prices.size() ? static_cast<float>(prices[index]) : 0.0f;
    const std::string& method = kzq::PurchasePlatform::getPurchasePlatformName(shop->getPurchasePlatform());
    if (completed) {
        Track::purchaseCompleted(orderId, method, price, shop->getCurrency(), productType, product->productId, 1,
                                 credits);
    } else {
        Track::purchaseStart(orderId, method, price, shop->getCurrency(), productType, product->productId, 1, credits);
    }
}

// The id of the order a verify request is about.
std::string orderIdOf(const kzq::ShopVerifyPurchaseReq& request) {
    if (const auto* google = dynamic_cast<const kzq::GooglePlayVerifyPurchaseReq*>(&request)) return google->orderId;
    if (const auto* apple = dynamic_cast<const kzq::AppStoreVerifyPurchaseReq*>(&request)) return apple->transactionId;
    // Neither store's request type matched. The empty id makes sendVerifyPurchase refuse the
    // request.
    return std::string();
}

}  // namespace

bool ShopCallbacks::install() {
    kzq::ShopMan::_buyProductStartCallback = &ShopCallbacks::onBuyProductStart;
    kzq::ShopMan::_postBuyProductSuccessCallback = &ShopCallbacks::onPostBuyProductSuccess;
    kzq::ShopMan::_verifyPurchaseSuccessCallback = &ShopCallbacks::onVerifyPurchaseSuccess;
    kzq::ShopMan::_buyProductFailedCallback = &ShopCallbacks::onBuyProductFailed;
    std::map<int, kzq::ShopMan::ServerReqCallback> senders;
    // The callback receives only the request, so each sender fixes its own platform number.
    senders[kzq::PurchasePlatform::kAppStore] = [](const kzq::ShopServerReq& request) {
        sendVerifyPurchase(kzq::PurchasePlatform::kAppStore, request);
    };
    senders[kzq::PurchasePlatform::kGooglePlay] = [](const kzq::ShopServerReq& request) {
        sendVerifyPurchase(kzq::PurchasePlatform::kGooglePlay, request);
    };
    return kzq::ShopMan::setShopReqToServerCallbacks(senders);
}

void ShopCallbacks::onBuyProductStart() { showMessage("purchase.process", false); }

void ShopCallbacks::onPostBuyProductSuccess(kzq::ShopMan* shop, const kzq::ShopProduct* product, unsigned int index,
                                            const std::string& orderId) {
    if (shop == nullptr || product == nullptr) return;
    trackPurchase(false, shop, product, index, orderId);
}

void ShopCallbacks::onVerifyPurchaseSuccess(kzq::ShopMan* shop, const kzq::ShopVerifyPurchaseRes* result,
                                            const kzq::ShopProduct* product, unsigned int index,
                                            const std::string& orderId) {
    if (shop == nullptr || product == nullptr || result == nullptr) return;
    // Once per order this client sent: a repeated verdict, or one for an order
    // credited before a restart, lets the shop finish the purchase and no more.
    if (!PurchaseLedger::getInstance()->credit(shop->getPurchasePlatform(), orderId, result->productId)) return;
    trackPurchase(true, shop, product, index, orderId);
    showMessage("purchase.success", true);
    Game* game = Game::getInstance();
    if (product->type == kCoinProductType) {
        NotificationMan* notifications = NotificationMan::getInstance();
        // Runs before discountPercent is read below, so the percentage used is the one left by
        // this check.
        notifications->checkDiscount();
        // Before the server's clock is known no offer has been looked at: the
        // package pays its plain quantity.
        const int percent =
            notifications->discountPercent >= kNoDiscountPercent ? notifications->discountPercent : kNoDiscountPercent;
        // The percentage is at least 100 here: 0 or 80 becomes 100, while 150 stays. A package of
        // 1000 coins at 150 therefore pays 1500.
        const int64_t amount = shop->calculateBoughtVirtualCurrency(result, product, percent);
        game->setCoins(SaturatingMath::add(game->coins, amount));
        game->hasBuyCoin2 = true;
        // Dispatched after setCoins, so a listener that reads the balance finds the new one.
        EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    }
    const int32_t protectSpins = ConfigMan::getInstance()->purchaseProtectProbTimes;
    if (protectSpins > 0) {
        // Added in 64 bits because two ints can overflow: 2147483640 plus 20 is held exactly here,
        // then capped at 2147483647 on the way back to int.
        const int64_t spins = static_cast<int64_t>(game->purchaseProtectProbTimes) + protectSpins;
        game->purchaseProtectProbTimes = static_cast<int>(std::min<int64_t>(spins, INT_MAX));
    }
    // The coins and the order's credit reach the disk together, at once: a
    // kill before the next periodic save loses neither.
    LogicMan::getInstance()->saveData();
}

void ShopCallbacks::onBuyProductFailed() { showMessage("purchase.fail", true); }

void ShopCallbacks::endAsRefused(int platform, const kzq::ShopVerifyPurchaseReq& request) {
    // No server could ever answer for it, so the shop hears a refusal now.
    engine::log("error:ShopCallbacks::sendVerifyPurchase, a verify request for %s without its order id; refused",
                request.productId.c_str());
    // The active manager is preferred and the supported one is the fallback; with neither, there
    // is nobody to tell and the refusal ends in the log.
    kzq::ShopMan* shop = kzq::ShopMan::getActiveShopMan(platform);
    if (shop == nullptr) shop = kzq::ShopMan::getSupportedShopMan(platform);
    if (shop == nullptr) return;
    // Both results are created because verdict is a reference to one of them, which must live
    // until onVerifyPurchase returns. The casts give the two branches one common base type, so the
    // reference binds to the object itself.
    kzq::GooglePlayVerifyPurchaseRes google;
    kzq::AppStoreVerifyPurchaseRes apple;
    kzq::ShopVerifyPurchaseRes& verdict = platform == kzq::PurchasePlatform::kAppStore
                                              ? static_cast<kzq::ShopVerifyPurchaseRes&>(apple)
                                              : static_cast<kzq::ShopVerifyPurchaseRes&>(google);
    verdict.purchasePlatform = platform;
    verdict.productId = request.productId;
    shop->onVerifyPurchase(false, &verdict);
}

void ShopCallbacks::sendVerifyPurchase(int platform, const kzq::ShopServerReq& request) {
    // The sender accepts the general request type; the cast yields null for anything but a verify
    // request.
    const auto* verify = dynamic_cast<const kzq::ShopVerifyPurchaseReq*>(&request);
    if (verify == nullptr) return;
    const std::string orderId = orderIdOf(*verify);
    // Checked before the ledger is touched, so no order is ever noted under an empty id.
    if (orderId.empty()) {
        endAsRefused(platform, *verify);
        return;
    }
    const int type =
        platform == kzq::PurchasePlatform::kAppStore ? kC2SAppStoreVerifyPurchase : kC2SGooglePlayVerifyPurchase;
    // Noted before the message goes out, so the ledger already knows the order when its verdict
    // arrives and credit() is asked about it.
    PurchaseLedger::getInstance()->noteSent(platform, orderId, verify->productId);
    C2SVerifyPurchase message(type, verify);
    MsgMan::getInstance()->verifyPurchase(message);
}
