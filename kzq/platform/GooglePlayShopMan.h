// The shop manager of Google Play in-app billing (purchase platform 2): sets
// billing up, takes the store's prices, launches purchases, and carries each
// paid purchase through the game server's verdict to its consumption. A paid
// purchase is consumed only after a positive verdict; until then it is kept in
// a file in the save folder (written atomically) and sent for verification
// again at the next start and at the game's check for unfinished purchases, so
// a kill or a lost reply credits it later, once (the game's ledger decides).
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzq/platform/GooglePlayPendingPurchase.h"
#include "kzq/platform/GooglePlayProduct.h"
#include "kzq/platform/ShopMan.h"

namespace kzq {

class WEvent;

class GooglePlayShopMan final : public ShopMan {
public:
    // initResult until billing set-up has answered.
    static constexpr int kInitNotAnswered = 3;
    // The file of pending purchases in the internal documents folder.
    static constexpr const char* kPendingFileName = "googleplay.purchases";

    // The process-wide instance, made on first use.
    static GooglePlayShopMan* getInstance();

    // Listens to the billing front end, reads the pending purchases kept from
    // an earlier run and sets billing up.
    void init() override;
    // Takes a Google Play configuration's sellable products (an empty list, or
    // none sellable, changes nothing); queries the store when billing is ready.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // Launches the store's purchase flow for the product; the failure callback
    // when the product is not in the list.
    void doBuyProduct(const ShopProduct* product) override;
    // A positive verdict credits the purchase (through the game's verified
    // callback; from the product kept with it when the list no longer has it)
    // and then consumes it; a refusal keeps it for a later verification.
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // The game's session is up: every purchase not yet verified is sent
    // (again), every verified one consumed.
    void doCheckUnfinishedPurchases() override;

    // Asks the store for the configured skus' details and the owned purchases.
    void queryInventory();
    // Moves every pending purchase on (needs the server-request callback):
    // a verified one is consumed, one not yet verified is sent for
    // verification once the session is up; one whose verification or
    // consumption is under way is left alone.
    void consumePurchases();

    // The billing front end's answers.
    void onFinishInit(WEvent* event);
    void onFinishQueryInventory(WEvent* event);
    void onFinishPurchase(WEvent* event);
    void onFinishConsume(WEvent* event);

    int getInitResult() const { return initResult_; }
    // The configured products, with the store's price texts once it answered.
    const std::vector<GooglePlayProduct>& getItems() const { return items_; }
    // The pending purchases by sku.
    const std::map<std::string, GooglePlayPendingPurchase>& getPendingPurchases() const { return pending_; }
    // Whether a purchase flow, a verification or a consumption is under way.
    bool isBusy() const;

    // The pending purchases' file: internal documents folder + "/" +
    // kPendingFileName unless set; "" (nothing kept) while that folder is unknown.
    const std::string& getPendingPath();
    void setPendingPath(const std::string& path);
    // Back to the state of a new instance, keeping the file (tests).
    void reset();

private:
    GooglePlayShopMan() = default;

    const GooglePlayProduct* findItem(const std::string& productId) const;
    // The purchase pending under its sku with its order id, or null.
    GooglePlayPendingPurchase* findPending(const std::string& sku, const std::string& orderId);
    // Hands the verify request to the game, then reports the payment.
    void sendVerifyRequest(const std::string& sku);
    void consume(GooglePlayPendingPurchase& entry);
    void loadPending();
    void savePending();

    std::vector<GooglePlayProduct> items_;
    int initResult_ = kInitNotAnswered;
    // The product of the purchase flow under way; empty when none runs.
    std::string currentProductId_;
    std::map<std::string, GooglePlayPendingPurchase> pending_;
    // Set by the first check for unfinished purchases, which the game makes
    // once its session is up: before it, kept purchases wait.
    bool sessionReady_ = false;
    std::string pendingPath_;
};

}  // namespace kzq
