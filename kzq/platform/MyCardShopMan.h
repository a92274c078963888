// The shop manager of MyCard (purchase platform 5): the Java side runs MyCard's
// payment under a transaction id this manager makes from the system's entropy;
// when the payment screen ends, the transaction goes to the game server, whose
// verdict alone decides. One purchase is under way at a time (a new one
// replaces it); transactions sent for verification stay open until their own
// verdict comes, so a verdict is credited once. Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kzq/platform/MyCardProduct.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopVerifications.h"

namespace kzq {

class WEvent;

class MyCardShopMan final : public ShopMan {
public:
    // Characters of a transaction id: 16 of these 62.
    static constexpr size_t kTransactionIdLength = 16;
    static constexpr const char* kTransactionIdAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // The process-wide instance, made on first use.
    static MyCardShopMan* getInstance();

    // Listens for "kEventTypeMyCardOnFinishPay" on kzq::MyCardPurchaseHelper.
    void init() override;
    // Takes a MyCard configuration's sellable products, icon and activeLevel,
    // and sets MyCard up when it names both credentials; one without a
    // sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // Runs MyCard's payment for a listed product under a new transaction id;
    // the failure callback, with an "error:" line, for one not listed or when
    // the system gives no entropy for the id.
    void doBuyProduct(const ShopProduct* product) override;
    // The verdict on an open transaction of its product, credited once when
    // positive; anything else, "error:".
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // Only refusals of an open transaction reach the player.
    bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const override;

    // "kEventTypeMyCardOnFinishPay": the payment screen under way has ended;
    // with none under way the event is ignored with an "error:" line.
    void onFinishBuyProduct(WEvent* event);

    const std::vector<MyCardProduct>& getItems() const { return items_; }
    // The transaction id of the payment under way; "" when none is.
    const std::string& getTransactionId() const { return transactionId_; }
    // Transactions sent for verification whose verdict has not come.
    size_t getOpenVerifications() const { return verifications_.size(); }
    // Back to the state of a new instance (tests).
    void reset();

private:
    MyCardShopMan() = default;

    std::vector<MyCardProduct> items_;
    // The product being paid, as it was listed.
    MyCardProduct current_;
    std::string transactionId_;
    ShopVerifications<MyCardProduct> verifications_;
};

}  // namespace kzq
