// The shop manager of Fortumo's mobile payments (purchase platform 6): the
// Java side runs Fortumo's payment for one package with the current coin bonus
// as its multiplier; a paid result goes to the game server, and a positive
// verdict credits the credit amount it names. One payment is under way at a
// time (a new one replaces it); payments sent for verification stay open
// until their own verdict comes, so a verdict is credited once. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kzq/platform/FortumoProduct.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopVerifications.h"

namespace kzq {

class WEvent;

class FortumoShopMan final : public ShopMan {
public:
    // The largest credit amount taken from a verdict, in whole coins, so that
    // it scales to hundredths without overflow.
    static constexpr int64_t kMaxCreditAmount = INT64_MAX / 100;

    // The process-wide instance, made on first use.
    static FortumoShopMan* getInstance();

    // Listens for "kEventTypeFortumoOnFinishPay" on kzq::FortumoPurchaseHelper.
    void init() override;
    // Takes a Fortumo configuration's sellable products, icon and activeLevel,
    // and sets Fortumo up when it names both credentials; one without a
    // sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // Coins of a verdict: its credit amount (whole coins, leading decimal
    // digits) clamped to kMaxCreditAmount, times 100; 0 for an amount that is
    // no positive number or a verdict that is no Fortumo verdict. The
    // package's quantity and percent are not used: Fortumo applied the bonus.
    int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                           int percent) const override;
    // Runs Fortumo's payment for a listed product at the current bonus; the
    // failure callback, with an "error:" line, for one that is not listed.
    void doBuyProduct(const ShopProduct* product) override;
    // The verdict on an open payment: credited once when positive and its
    // credit amount is a positive number; a positive verdict without one is a
    // failure ("error:" line and the failure callback); anything else, "error:".
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // Only refusals of an open payment reach the player.
    bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const override;

    // "kEventTypeFortumoOnFinishPay": the payment under way has ended; with
    // none under way the event is ignored with an "error:" line.
    void onFinishBuyProduct(WEvent* event);

    // The credit amount's text as whole coins: its leading decimal digits
    // (after an optional minus), clamped to kMaxCreditAmount; 0 without digits.
    static int64_t parseCreditAmount(const std::string& text);

    const std::vector<FortumoProduct>& getItems() const { return items_; }
    // Whether a payment is under way.
    bool isPaying() const { return paying_; }
    // Payments sent for verification whose verdict has not come.
    size_t getOpenVerifications() const { return verifications_.size(); }
    // Back to the state of a new instance (tests).
    void reset();

private:
    FortumoShopMan() = default;

    std::vector<FortumoProduct> items_;
    bool paying_ = false;
    // The product being paid, as it was listed.
    FortumoProduct current_;
    ShopVerifications<FortumoProduct> verifications_;
};

}  // namespace kzq
