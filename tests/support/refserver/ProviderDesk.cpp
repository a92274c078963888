/*
 * Builds the reference shops of platforms 3 to 8 and answers begin and verify requests against
 * them. answer() turns the message type into a platform and passes the request to begin() or
 * verify(). A MOL payment is recorded in begun_ by begin() and removed by the verify request that
 * names it; MyCard, Fortumo and BShark payments have no begin step and are remembered in seen_
 * once verified. The shops are built afresh on each call and need no lock, while mutex_ guards the
 * page base, the payment counter and both records.
 */
#include "support/refserver/ProviderDesk.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "support/refserver/RefReplies.h"

namespace testsupport {
namespace {

constexpr size_t kMyCardTxIdLength = 16;

// The fields the packages of these shops share; each shop function adds its provider's own. The
// discount is 0, so quantity and originQuantity are the same.
Json::Value baseProduct(const std::string& productId, uint32_t quantity, const std::string& price,
                        const std::string& currency) {
    Json::Value product;
    product["type"] = 0;
    product["productId"] = productId;
    product["itemId"] = 0;
    product["quantity"] = Json::UInt(quantity);
    product["originQuantity"] = Json::UInt(quantity);
    product["discount"] = 0;
    product["price"] = price;
    product["currency"] = currency;
    product["bestValue"] = 0;
    product["showInShop"] = 1;
    return product;
}

Json::Value shop(const std::vector<Json::Value>& products, const std::string& icon) {
    Json::Value config;
    // Set as an array explicitly, so that a shop without products would hold an empty list and not
    // null.
    config["products"] = Json::Value(Json::arrayValue);
    for (const Json::Value& product : products) config["products"].append(product);
    config["activeLevel"] = 0;
    config["icon"] = icon;
    return config;
}

// The price in fraction units is text here, "500" for MYR 5.00, while the card shop holds a
// number. takePayment() reads both forms, so a change of either type has to keep to those two.
Json::Value molWallet() {
    const std::string id = ProviderDesk::kPrefix + "molwallet.";
    Json::Value small = baseProduct(id + "small", 250000, "MYR 5.00", "MYR");
    small["description"] = "2,500 coins";
    small["priceInFractionUnit"] = "500";
    Json::Value large = baseProduct(id + "large", 1200000, "MYR 20.00", "MYR");
    large["description"] = "12,000 coins";
    large["priceInFractionUnit"] = "2000";
    return shop({small, large}, "img/ui/shop_molwallet.png");
}

// Dearest first: a card's amount is rated by the first package it reaches.
Json::Value molCard() {
    const std::string id = ProviderDesk::kPrefix + "molcard.";
    Json::Value large = baseProduct(id + "large", 1200000, "MYR 20.00", "MYR");
    large["description"] = "12,000 coins";
    large["priceInFractionUnit"] = Json::Int64(2000);
    Json::Value small = baseProduct(id + "small", 250000, "MYR 5.00", "MYR");
    small["description"] = "2,500 coins";
    small["priceInFractionUnit"] = Json::Int64(500);
    return shop({large, small}, "img/ui/shop_molcard.png");
}

// The package text goes under "productDesc" here, not "description", and the provider's settings
// sit beside the product list.
Json::Value myCard() {
    Json::Value small = baseProduct(ProviderDesk::kPrefix + "mycard.small", 250000, "NT$150", "TWD");
    small["productDesc"] = "2,500 coins";
    Json::Value config = shop({small}, "img/ui/shop_mycard.png");
    config["gameId"] = "ref-mycard-game";
    config["companySecurityKey"] = "ref-mycard-company-key-7f3a";
    config["isTestServer"] = 1;
    return config;
}

Json::Value fortumo() {
    Json::Value small = baseProduct(ProviderDesk::kPrefix + "fortumo.small", 250000, "EUR 1.99", "EUR");
    small["displayNameOnReceipt"] = "2,500 coins";
    Json::Value config = shop({small}, "img/ui/shop_fortumo.png");
    config["serviceId"] = "ref-fortumo-service";
    config["inAppSecret"] = "ref-fortumo-inapp-secret-91c2";
    return config;
}

// The triple package takes three SMS payments of the same price point.
Json::Value bshark() {
    const std::string id = ProviderDesk::kPrefix + "bshark.";
    Json::Value triple = baseProduct(id + "triple", 600000, "THB 90", "THB");
    // Three payments of 30 make the THB 90 of the price, and the 600000 coins are three times the
    // single package's 200000.
    triple["requestPrice"] = "30";
    triple["requestTimes"] = 3;
    Json::Value single = baseProduct(id + "single", 200000, "THB 30", "THB");
    single["requestPrice"] = "30";
    single["requestTimes"] = 1;
    Json::Value config = shop({triple, single}, "img/ui/shop_bshark.png");
    config["bsharkAppId"] = "ref-bshark-app";
    config["bsharkAppKey"] = "ref-bshark-app-key-5d0e";
    return config;
}

Json::Value cmgc() {
    Json::Value small = baseProduct(ProviderDesk::kPrefix + "cmgc.small", 250000, "CNY 6", "CNY");
    small["useSms"] = 1;
    small["isRepeated"] = 0;
    small["billingIndex"] = "001";
    return shop({small}, "img/ui/shop_cmgc.png");
}

// Accepts exactly 16 letters or digits; a shorter, longer or punctuated id is refused before it is
// looked up.
bool isTxId(const std::string& text) {
    if (text.size() != kMyCardTxIdLength) return false;
    for (const char c : text) {
        // The cast matters: isalnum() is undefined for a negative char, which a byte above 127 can
        // be.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

}  // namespace

// Built at run time, so the shop functions must not be called from another file's static
// initialisers, which may run earlier.
const std::string ProviderDesk::kPrefix = "kzq.quorvane.ref.";

Json::Value ProviderDesk::shopConfig(int platform) {
    switch (platform) {
        case RefReplies::kMOLPointsWalletPlatform: return molWallet();
        case RefReplies::kMOLPointsCardPlatform: return molCard();
        case RefReplies::kMyCardPlatform: return myCard();
        case RefReplies::kFortumoPlatform: return fortumo();
        case RefReplies::kBSharkPlatform: return bshark();
        case RefReplies::kCMGCPlatform: return cmgc();
        default: return Json::Value();
    }
}

Json::Value ProviderDesk::product(int platform, const std::string& productId) {
    // const selects the reading operator[], which yields null for an absent key. For an unknown
    // platform the loop therefore runs zero times and the result is null.
    const Json::Value config = shopConfig(platform);
    for (const Json::Value& product : config["products"]) {
        if (product["productId"].asString() == productId) return product;
    }
    return Json::Value();
}

// Has to be called before the first begin request, whose page addresses are built from this base.
void ProviderDesk::setPageBase(const std::string& base) {
    std::lock_guard<std::mutex> lock(mutex_);
    pageBase_ = base;
}

// The type carries the platform: 203 becomes begin(3) and 104 becomes verify(4). A missing type
// reads as 0 and gets the error reply, like any other unknown number.
Json::Value ProviderDesk::answer(const Json::Value& request) {
    const int type = request["type"].asInt();
    if (RefReplies::isProviderBeginType(type)) return begin(type - RefReplies::kProviderBeginBase, request);
    if (RefReplies::isProviderVerifyType(type)) return verify(type - RefReplies::kProviderVerifyBase, request);
    return RefReplies::error(1);
}

Json::Value ProviderDesk::begin(int platform, const Json::Value& request) {
    Json::Value reply;
    reply["type"] = RefReplies::providerBeginType(platform);
    reply["purchasePlatform"] = platform;
    const std::string productId = request["productId"].asString();
    // The platform in the body must agree with the one from the type, and the product must be in
    // that platform's shop. A refusal comes before the counter moves, so it uses up no payment id.
    if (request["purchasePlatform"].asInt() != platform || product(platform, productId).isNull()) {
        reply["retcode"] = RefReplies::kUnknownPayment;
        return reply;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Wallet and card share one counter, so ids are unique across both: "MOL-1" may be a wallet
    // payment and "MOL-2" a card one.
    const std::string paymentId = "MOL-" + std::to_string(nextPayment_++);
    // Ties the id to its platform and product, so a payment begun for the small package cannot be
    // verified as the large one.
    begun_[paymentId] = {platform, productId};
    reply["retcode"] = 0;
    reply["paymentId"] = paymentId;
    reply["paymentUrl"] = pageBase_ + "/mol/pay?paymentId=" + paymentId;
    reply["returnUrl"] = pageBase_ + "/mol/return";
    return reply;
}

Json::Value ProviderDesk::verify(int platform, const Json::Value& request) {
    int64_t amount = 0;
    const bool known = !product(platform, request["productId"].asString()).isNull();
    // The product is checked first: takePayment() uses a payment up, and must not do so for a
    // product the shop does not have.
    const bool paid = known && takePayment(platform, request, amount);
    Json::Value reply = RefReplies::providerVerdict(request, paid ? 0 : RefReplies::kUnknownPayment);
    // providerVerdict() has set the amount of a MOL reply to 0; only an accepted payment replaces
    // it.
    if (paid && (platform == RefReplies::kMOLPointsWalletPlatform || platform == RefReplies::kMOLPointsCardPlatform))
        reply["amount"] = Json::Int64(amount);
    return reply;
}

bool ProviderDesk::takePayment(int platform, const Json::Value& request, int64_t& amount) {
    std::vector<std::string> payments;
    switch (platform) {
        case RefReplies::kMOLPointsWalletPlatform:
        case RefReplies::kMOLPointsCardPlatform: {
            const std::string paymentId = request["paymentId"].asString();
            // Finding and erasing happen under one lock, so of two simultaneous requests for the
            // same payment only one succeeds. A mismatch returns before the erase and leaves the
            // payment open.
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = begun_.find(paymentId);
            if (it == begun_.end() || it->second.platform != platform ||
                it->second.productId != request["productId"].asString()) {
                return false;
            }
            begun_.erase(it);
            // A card pays its package's price; the wallet's price is text.
            const Json::Value paid = product(platform, request["productId"].asString())["priceInFractionUnit"];
            // The small package gives 500 either way, from the wallet's "500" or the card's number
            // 500.
            amount = paid.isString() ? std::strtoll(paid.asCString(), nullptr, 10) : paid.asInt64();
            return true;
        }
        case RefReplies::kMyCardPlatform:
            if (!isTxId(request["cpTxId"].asString())) return false;
            payments.push_back(request["cpTxId"].asString());
            break;
        case RefReplies::kFortumoPlatform:
            // The payment code only has to be present; the message id is what identifies the
            // payment, and the check below refuses an empty one.
            if (request["paymentCode"].asString().empty()) return false;
            payments.push_back(request["messageId"].asString());
            break;
        case RefReplies::kBSharkPlatform:
            // One purchase may bring several orders, as the triple package does with its three SMS
            // payments.
            for (const Json::Value& orderId : request["orderIds"]) payments.push_back(orderId.asString());
            if (payments.empty()) return false;
            break;
        case RefReplies::kCMGCPlatform: return true;
        default: return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // All ids are checked before any is stored, so a refused request marks nothing: with orders A
    // and B, where B was seen, A can still be verified later. Keys start with the platform, as in
    // "7:A", so equal ids of two providers do not clash.
    for (const std::string& payment : payments) {
        if (payment.empty() || seen_.count(std::to_string(platform) + ":" + payment) != 0) return false;
    }
    for (const std::string& payment : payments) seen_.insert(std::to_string(platform) + ":" + payment);
    return true;
}

}  // namespace testsupport
