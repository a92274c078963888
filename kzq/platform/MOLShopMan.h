// The base of the two MOL payment shop managers (MOL Points wallet and cards):
// a purchase asks the game server to begin it, opens the payment page the
// server names in a web view, and sends the finished payment to the server for
// its verdict. One purchase is under way at a time (a new one replaces it);
// payments sent for verification stay open until their own verdict comes, so a
// verdict is credited once. Game thread only.
#pragma once

#include <cstddef>
#include <string>

#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "kzq/platform/ShopVerifications.h"

namespace kzq {

class MOLVerifyPurchaseRes;
class WEvent;

class MOLShopMan : public ShopMan {
public:
    // Listens for "kEventTypeMOLOnFinishPay" on kzq::MOLPurchaseHelper.
    void init() override;
    // Sends the begin request for a listed product; the failure callback, with
    // an "error:" line, for one that is not listed.
    void doBuyProduct(const ShopProduct* product) override;
    // A positive answer to the begin request under way opens its payment page;
    // an answer without a payment id or page fails the purchase.
    void onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes* result) override;
    // The verdict on an open payment: credited (through the game's verified
    // callback) when positive and worth coins; anything else, "error:".
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // Only refusals of the begin request under way, or of an open payment,
    // reach the player.
    bool reportsRefusedBegin(const ShopBeginPurchaseRes* result) const override;
    bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const override;

    // "kEventTypeMOLOnFinishPay": the payment under way has ended; a result for
    // another payment, or with none under way, is ignored with an "error:" line.
    void onFinishBuyProduct(WEvent* event);

    // The payment id of the page open now; "" when none is.
    const std::string& getPaymentId() const { return paymentId_; }
    // Whether a begin request is waiting for its answer.
    bool isBeginning() const { return stage_ == Stage::kBeginning; }
    // Payments sent for verification whose verdict has not come.
    size_t getOpenVerifications() const { return verifications_.size(); }

protected:
    MOLShopMan() = default;
    ~MOLShopMan() = default;

    // Whether a positive verdict pays anything; every one does by default.
    virtual bool paysCoins(const MOLVerifyPurchaseRes& verdict) const;
    // The base's part of going back to the state of a new instance (tests).
    void resetPurchases();

private:
    enum class Stage { kIdle, kBeginning, kPaying };

    void endPurchase();

    Stage stage_ = Stage::kIdle;
    // The product being bought, as it was listed.
    ShopProduct current_;
    std::string paymentId_;
    ShopVerifications<ShopProduct> verifications_;
};

}  // namespace kzq
