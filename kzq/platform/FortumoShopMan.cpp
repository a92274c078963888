/*
 * Runs a Fortumo purchase from the tap to the credited coins. doBuyProduct() remembers the product
 * and starts the payment, onFinishBuyProduct() receives the result event and sends a paid one to
 * the server, and onPostVerifyPurchase() settles the server's verdict. current_ and paying_ cover
 * the payment in progress, while verifications_ holds the paid ones awaiting a verdict, so a new
 * purchase can start before an earlier one is verified. init() must have run, or no payment result
 * reaches this object.
 */
#include "kzq/platform/FortumoShopMan.h"

#include <charconv>
#include <system_error>

#include "engine/Log.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/platform/FortumoPurchaseHelper.h"
#include "kzq/platform/FortumoShopConfig.h"
#include "kzq/platform/FortumoVerifyPurchaseReq.h"
#include "kzq/platform/FortumoVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {
namespace {

// Whole coins to hundredths of a coin, the unit of the bought amount: 12 coins become 1200.
constexpr int kHundredths = 100;
constexpr float kPercentBase = 100.0f;
// What the Java side's payment takes first and last.
constexpr int32_t kPayFirst = 0;
constexpr int32_t kPayLast = 0;

}  // namespace

FortumoShopMan* FortumoShopMan::getInstance() {
    static FortumoShopMan instance;
    return &instance;
}

int FortumoShopMan::getPurchasePlatform() const { return PurchasePlatform::kFortumo; }

void FortumoShopMan::init() {
    FortumoPurchaseHelper::getInstance()->addEventListener(kEventTypeFortumoOnFinishPay, this,
                                                           &FortumoShopMan::onFinishBuyProduct);
}

void FortumoShopMan::setShopConfig(const ShopConfig* config) {
    const auto* fortumo = dynamic_cast<const FortumoShopConfig*>(config);
    if (fortumo == nullptr) return;
    // The filter accepts every product, so it adds no condition of its own. When nothing is
    // installed, the return comes before the credentials, icon and level are touched.
    if (!installProducts(fortumo->products, items_, [](const FortumoProduct&) { return true; })) return;
    // The credentials go to the Java side only; they are not kept here.
    if (!fortumo->serviceId.empty() && !fortumo->inAppSecret.empty()) {
        FortumoPurchaseHelper::getInstance()->init(fortumo->serviceId, fortumo->inAppSecret, false);
    }
    icon_ = fortumo->icon;
    activeLevel_ = fortumo->activeLevel;
}

int64_t FortumoShopMan::parseCreditAmount(const std::string& text) {
    int64_t amount = 0;
    // Reads up to the first non-digit, so "250.75" gives 250. Leading spaces or a plus sign are
    // not accepted and end in 0.
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Out of range leaves amount unchanged, so the sign in the text decides which limit is
    // returned.
    if (read.ec == std::errc::result_out_of_range) {
        return !text.empty() && text[0] == '-' ? INT64_MIN : kMaxCreditAmount;
    }
    if (read.ec != std::errc()) return 0;
    // The limit is 92233720368547758; times 100 that is 9223372036854775800, which still fits in
    // an int64_t.
    return amount > kMaxCreditAmount ? kMaxCreditAmount : amount;
}

int64_t FortumoShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                                       int percent) const {
    (void)product;
    (void)percent;
    const auto* verdict = dynamic_cast<const FortumoVerifyPurchaseRes*>(result);
    if (verdict == nullptr) return 0;
    const int64_t amount = parseCreditAmount(verdict->creditAmount);
    // Negative amounts are dropped before the multiplication, so INT64_MIN is never scaled.
    return amount > 0 ? amount * kHundredths : 0;
}

void FortumoShopMan::doBuyProduct(const ShopProduct* product) {
    const ShopProduct* listed = listedForPurchase(product, "FortumoShopMan");
    if (listed == nullptr) return;
    // A copy, so the package being paid stays known even if a new configuration changes items_.
    // The cast requires the listed product to be a FortumoProduct.
    current_ = static_cast<const FortumoProduct&>(*listed);
    // Set before pay() is called, since a result that finds paying_ false is ignored.
    paying_ = true;
    // Fortumo grants the bonus itself: 1.0 without an offer, 1.5 for 150 percent.
    const float multiplier = static_cast<float>(_discountPercent) / kPercentBase;
    FortumoPurchaseHelper::getInstance()->pay(kPayFirst, current_.displayNameOnReceipt, current_.productId,
                                              current_.price, current_.currency, multiplier, kPayLast);
}

void FortumoShopMan::onFinishBuyProduct(WEvent* event) {
    const auto* result = static_cast<FortumoOnFinishPayEvent*>(event);
    if (!paying_) {
        engine::log("error:FortumoShopMan::onFinishBuyProduct, payment %lld ended with no payment under way",
                    static_cast<long long>(result->messageId));
        return;
    }
    // The payment is copied and its state cleared before any callback runs, so a callback that
    // starts another purchase does not have its new state wiped here.
    const FortumoProduct product = current_;
    paying_ = false;
    current_ = FortumoProduct();
    if (result->status != 0) {
        onPostBuyProductFailed(product.productId);
        return;
    }
    FortumoVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = product.productId;
    request.paymentCode = result->paymentCode;
    request.messageId = result->messageId;
    // Price, currency and credits come from Fortumo's result, not from the listed product; only
    // the product id is taken from the shop's side.
    request.price = result->price;
    request.currency = result->currency;
    request.creditAmount = result->creditAmount;
    request.creditName = result->creditName;
    const std::string orderId = request.orderId();
    if (!serverRequestCallback_) {
        engine::log("error:FortumoShopMan::onFinishBuyProduct, payment %s paid with no server to verify it",
                    orderId.c_str());
        return;
    }
    // Recorded before sending, so that a verdict finds its payment open however soon it comes.
    verifications_.add(orderId, product);
    sendToServer(request);
    onPostBuyProductSuccess(product.productId, orderId);
}

bool FortumoShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    const auto* verdict = dynamic_cast<const FortumoVerifyPurchaseRes*>(result);
    if (verdict == nullptr) return false;
    const std::string orderId = verdict->orderId();
    // The order id is matched along with the product id, because the same package may have several
    // payments open.
    return verifications_.find(verdict->productId, &orderId) != nullptr;
}

void FortumoShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    const auto* verdict = dynamic_cast<const FortumoVerifyPurchaseRes*>(result);
    if (verdict == nullptr) {
        engine::log("error:FortumoShopMan::onPostVerifyPurchase, no Fortumo verdict");
        return;
    }
    const std::string orderId = verdict->orderId();
    ShopVerifications<FortumoProduct>::Entry open;
    // Taking the entry comes before looking at ok, so a refusal closes the payment too, and a
    // repeated verdict ends in this log line.
    if (!verifications_.take(verdict->productId, &orderId, open)) {
        engine::log("error:FortumoShopMan::onPostVerifyPurchase, a verdict on payment %s of %s, which is not open",
                    orderId.c_str(), verdict->productId.c_str());
        return;
    }
    if (!ok) return;
    // A verified payment that names no coins is no success of nothing.
    if (parseCreditAmount(verdict->creditAmount) <= 0) {
        engine::log("error:FortumoShopMan::onPostVerifyPurchase, payment %s verified with a credit amount of \"%s\"",
                    orderId.c_str(), verdict->creditAmount.c_str());
        onPostBuyProductFailed(verdict->productId);
        return;
    }
    // Passes on the product as it was when paid, not as the shop lists it now.
    onPostVerifyPurchaseSuccess(verdict, orderId, &open.product);
}

void FortumoShopMan::reset() {
    // This also drops the listener added by init(), so init() has to be called again before
    // further payment results arrive.
    FortumoPurchaseHelper::getInstance()->removeAllForListener(this);
    clearShop();
    items_.clear();
    paying_ = false;
    current_ = FortumoProduct();
    verifications_.clear();
}

}  // namespace kzq
