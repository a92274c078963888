/*
 * Sells coin packages paid by one or more SMS and has the game server verify them. doBuyProduct
 * opens the single series in series_, and onFinishBuyProduct either pays the next SMS or ends the
 * series. The collected order ids then become an entry in verifications_, which is resent after
 * refusals until it is accepted or its time window has passed. Verdicts find their entry by
 * product id and order ids. init must have registered the listener before a payment's end can be
 * seen, and reset removes it again.
 */
#include "kzq/platform/BSharkShopMan.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Time.h"
#include "kzq/platform/BSharkPurchaseHelper.h"
#include "kzq/platform/BSharkShopConfig.h"
#include "kzq/platform/BSharkVerifyPurchaseReq.h"
#include "kzq/platform/BSharkVerifyPurchaseRes.h"
#include "kzq/platform/PurchasePlatform.h"

namespace kzq {
namespace {

constexpr int64_t kPercentBase = 100;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Payments a package needs: 0 and 1 both mean one.
int64_t paymentsOf(const BSharkProduct& product) { return std::max<int64_t>(product.requestTimes, 1); }

}  // namespace

BSharkShopMan* BSharkShopMan::getInstance() {
    static BSharkShopMan instance;
    return &instance;
}

int BSharkShopMan::getPurchasePlatform() const { return PurchasePlatform::kBShark; }

void BSharkShopMan::init() {
    BSharkPurchaseHelper::getInstance()->addEventListener(kEventTypeBSharkOnFinishPay, this,
                                                          &BSharkShopMan::onFinishBuyProduct);
}

void BSharkShopMan::setShopConfig(const ShopConfig* config) {
    const auto* bshark = dynamic_cast<const BSharkShopConfig*>(config);
    if (bshark == nullptr) return;
    // When the products are not installed, the credentials, icon and level of this record are not
    // applied either.
    if (!installProducts(bshark->products, items_, [](const BSharkProduct&) { return true; })) return;
    // The credentials go to the Java side only; they are not kept here.
    if (!bshark->bsharkAppId.empty() && !bshark->bsharkAppKey.empty()) {
        BSharkPurchaseHelper::getInstance()->init(bshark->bsharkAppId, bshark->bsharkAppKey);
    }
    icon_ = bshark->icon;
    activeLevel_ = bshark->activeLevel;
}

int64_t BSharkShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                                      int percent) const {
    const auto* package = dynamic_cast<const BSharkProduct*>(product);
    const auto* verdict = dynamic_cast<const BSharkVerifyPurchaseRes*>(result);
    // Without both BShark types there is no payment count to work with, so the base class's
    // calculation is used.
    if (package == nullptr || verdict == nullptr)
        return ShopMan::calculateBoughtVirtualCurrency(result, product, percent);
    const int64_t needed = paymentsOf(*package);
    // Capped at the needed count, so surplus order ids add no coins. With 4 payments needed, 3 ids
    // give 3 of 4, and 5 ids give 4 of 4.
    const int64_t paid = std::min<int64_t>(static_cast<int64_t>(verdict->orderIds.size()), needed);
    return scaledCoins(package->quantity, percent, paid, kPercentBase, needed);
}

void BSharkShopMan::doBuyProduct(const ShopProduct* product) {
    const ShopProduct* listed = listedForPurchase(product, "BSharkShopMan");
    if (listed == nullptr) return;
    // The series is set up before pay is called, because a payment that ends while none is active
    // is dropped by onFinishBuyProduct.
    series_.active = true;
    // A copy, so the price point and payment count stay fixed for the whole series even if the
    // shop's list is replaced meanwhile.
    series_.product = static_cast<const BSharkProduct&>(*listed);
    series_.orderIds.clear();
    BSharkPurchaseHelper::getInstance()->pay(series_.product.requestPrice);
}

void BSharkShopMan::onFinishBuyProduct(WEvent* event) {
    const auto* result = static_cast<BSharkOnFinishPayEvent*>(event);
    if (!series_.active) {
        engine::log("error:BSharkShopMan::onFinishBuyProduct, payment %s ended with no series under way",
                    result->orderId.c_str());
        return;
    }
    // A paid code without an order id counts as a failure, since the server would have nothing to
    // verify.
    const bool paid = result->result == kPaid && !result->orderId.empty();
    if (paid) series_.orderIds.push_back(result->orderId);
    // With requestTimes 3, the first two paid results leave 1 and 2 ids and start another payment;
    // the third leaves 3 and falls through to end the series.
    if (paid && static_cast<int64_t>(series_.orderIds.size()) < paymentsOf(series_.product)) {
        BSharkPurchaseHelper::getInstance()->pay(series_.product.requestPrice);
        return;
    }
    // The series is taken out and reset before any callback runs, so a purchase started from a
    // callback is not wiped afterwards. The explicit reset is needed because moving leaves the
    // active flag set.
    Series ended = std::move(series_);
    series_ = Series();
    if (!paid) {
        if (result->result == kPaid) {
            engine::log("error:BSharkShopMan::onFinishBuyProduct, a paid SMS of %s without its order id",
                        ended.product.productId.c_str());
        }
        // If the second of three payments fails, the player sees this failure and the first SMS is
        // still verified, with failureShown set so that a refusal is not reported again.
        onPostBuyProductFailed(ended.product.productId);
        // The SMS already paid are the player's: they are verified all the same.
        if (!ended.orderIds.empty()) verify(ended.product, std::move(ended.orderIds), true);
        return;
    }
    if (!serverRequestCallback_) {
        engine::log("error:BSharkShopMan::onFinishBuyProduct, %s paid with no server to verify it",
                    ended.product.productId.c_str());
        return;
    }
    // Joined before the ids are moved into verify, which leaves the vector in ended without
    // dependable contents.
    const std::string orderId = joinOrderIds(ended.orderIds);
    verify(ended.product, std::move(ended.orderIds), false);
    onPostBuyProductSuccess(ended.product.productId, orderId);
}

void BSharkShopMan::verify(const BSharkProduct& product, std::vector<std::string> orderIds, bool failureShown) {
    Verification verification;
    verification.id = nextVerification_++;
    verification.product = product;
    verification.orderIds = std::move(orderIds);
    verification.lastPayTime = now();
    verification.failureShown = failureShown;
    // Stored before sending, so that a verdict arriving during the send already finds its entry.
    // The local copy is what gets sent, so changes to the list cannot affect it.
    verifications_.push_back(verification);
    send(verification);
}

void BSharkShopMan::send(const Verification& verification) {
    BSharkVerifyPurchaseReq request;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = verification.product.productId;
    request.orderIds = verification.orderIds;
    sendToServer(request);
}

bool BSharkShopMan::reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const {
    const auto* verdict = dynamic_cast<const BSharkVerifyPurchaseRes*>(result);
    if (verdict == nullptr) return false;
    const Verification* open = findVerification(*verdict);
    // True up to the first refusal of a series that ended well. onPostVerifyPurchase then sets
    // failureShown, so this has to be asked before that call.
    return open != nullptr && !open->failureShown;
}

void BSharkShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) {
    const auto* verdict = dynamic_cast<const BSharkVerifyPurchaseRes*>(result);
    if (verdict == nullptr) {
        engine::log("error:BSharkShopMan::onPostVerifyPurchase, no BShark verdict");
        return;
    }
    Verification* open = findVerification(*verdict);
    if (open == nullptr) {
        engine::log("error:BSharkShopMan::onPostVerifyPurchase, a verdict on %s of %s, which is not open",
                    joinOrderIds(verdict->orderIds).c_str(), verdict->productId.c_str());
        return;
    }
    if (ok) {
        // Copied because closing erases the entry that open points to, while the success callback
        // still needs its product and order ids.
        const Verification done = *open;
        closeVerification(done.id);
        onPostVerifyPurchaseSuccess(verdict, joinOrderIds(done.orderIds), &done.product);
        return;
    }
    open->failureShown = true;
    // The window runs from the end of the series, not from the latest resend, and is checked when
    // a refusal arrives.
    if (now() >= open->lastPayTime + kResendWindowSeconds) {
        // The count adds the first request to the resends, so 3 resends are logged as 4 refusals.
        engine::log("error:BSharkShopMan::onPostVerifyPurchase, %s refused %d times; no more resends",
                    joinOrderIds(open->orderIds).c_str(), open->resends + 1);
        closeVerification(open->id);
        return;
    }
    scheduleResend(*open);
}

void BSharkShopMan::scheduleResend(Verification& verification) {
    // The wait doubles with each resend: the factor is 1 for the first, 2 for the second and 8 for
    // the fourth. The exponent stops at 8, which keeps the shift in range with a factor of 256 at
    // most, and the result is capped as well.
    const float delay = std::min(kFirstResendDelaySeconds * static_cast<float>(1u << std::min(verification.resends, 8)),
                                 kMaxResendDelaySeconds);
    ++verification.resends;
    // The timer captures the id rather than a reference, since entries move or vanish when the
    // list changes.
    const uint64_t id = verification.id;
    scheduler()->schedule([this, id](float) { onResend(id); }, this, resendKey(id), delay, 0, 0.0f, false);
}

void BSharkShopMan::onResend(uint64_t id) {
    for (const Verification& verification : verifications_) {
        if (verification.id == id) {
            send(verification);
            // Leaves at once, because a verdict handled during the send may have changed the list
            // being walked.
            return;
        }
    }
}

BSharkShopMan::Verification* BSharkShopMan::findVerification(const BSharkVerifyPurchaseRes& verdict) {
    for (Verification& verification : verifications_) {
        // The order ids must match in number and sequence, so the server has to echo the list as
        // it was sent.
        if (verification.product.productId == verdict.productId && verification.orderIds == verdict.orderIds) {
            return &verification;
        }
    }
    return nullptr;
}

const BSharkShopMan::Verification* BSharkShopMan::findVerification(const BSharkVerifyPurchaseRes& verdict) const {
    // The cast selects the non-const overload, so this does not call itself; the search changes
    // nothing.
    return const_cast<BSharkShopMan*>(this)->findVerification(verdict);
}

void BSharkShopMan::closeVerification(uint64_t id) {
    // Stops a waiting resend first. The erase after it invalidates pointers and references into
    // the list, so callers must not use theirs afterwards.
    scheduler()->unschedule(resendKey(id), this);
    verifications_.erase(std::remove_if(verifications_.begin(), verifications_.end(),
                                        [id](const Verification& verification) { return verification.id == id; }),
                         verifications_.end());
}

// The id makes the key unique, so closing one verification leaves the timers of others running; id
// 7 gives "BSharkShopMan::resend#7".
std::string BSharkShopMan::resendKey(uint64_t id) { return "BSharkShopMan::resend#" + std::to_string(id); }

std::string BSharkShopMan::joinOrderIds(const std::vector<std::string>& orderIds) {
    std::string joined;
    for (const std::string& orderId : orderIds) {
        // Ids "a" and "b" give "a&b", a single id stays as it is, and an empty list gives an empty
        // string.
        if (!joined.empty()) joined += '&';
        joined += orderId;
    }
    return joined;
}

void BSharkShopMan::setClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }

// Falls back to the system time while no clock is set. The value is in seconds, and a replacement
// clock must use the same unit because the resend window is added to it.
int64_t BSharkShopMan::now() const { return clock_ ? clock_() : Time::getTimeInSeconds(); }

void BSharkShopMan::reset() {
    // After this no payment results arrive until init is called again.
    BSharkPurchaseHelper::getInstance()->removeAllForListener(this);
    scheduler()->unscheduleAllForTarget(this);
    clearShop();
    items_.clear();
    series_ = Series();
    // The id counter is not restarted, so later verifications do not reuse an id from before the
    // reset.
    verifications_.clear();
    clock_ = nullptr;
}

}  // namespace kzq
