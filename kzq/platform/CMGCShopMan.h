// The shop manager of China Mobile's game billing (purchase platform 8): each
// package names a billing point of the SDK; the Java side charges it and a
// charge is then verified by the game server. The SDK is set up as soon as the
// manager is registered. One charge is under way at a time (a new one replaces
// it); charges sent for verification stay open until their own verdict comes,
// so a verdict is credited once. Game thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "kzq/platform/CMGCProduct.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopVerifications.h"

namespace kzq {

class WEvent;

class CMGCShopMan final : public ShopMan {
public:
    // The process-wide instance, made on first use.
    static CMGCShopMan* getInstance();

    // Sets the SDK up, then listens for "kEventTypeCMGCBillingResult" on
    // kzq::CMGCPurchaseHelper.
    void init() override;
    // Takes a configuration's sellable products, icon and activeLevel; one
    // without a sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // Charges a listed product's billing point; the failure callback, with an
    // "error:" line, for one that is not listed.
    void doBuyProduct(const ShopProduct* product) override;
    // The verdict on an open charge of its product, credited once when
    // positive (under an empty order id); anything else, "error:".
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // Only refusals of an open charge reach the player.
    bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const override;

    // "kEventTypeCMGCBillingResult": the charge under way has ended. A result
    // with no charge under way is a failure, with an "error:" line.
    void onBillingResult(WEvent* event);

    const std::vector<CMGCProduct>& getItems() const { return items_; }
    bool isCharging() const { return charging_; }
    // Charges sent for verification whose verdict has not come.
    size_t getOpenVerifications() const { return verifications_.size(); }
    // Back to the state of a new instance (tests).
    void reset();

private:
    CMGCShopMan() = default;

    std::vector<CMGCProduct> items_;
    bool charging_ = false;
    // The product being charged, as it was listed.
    CMGCProduct current_;
    ShopVerifications<CMGCProduct> verifications_;
};

}  // namespace kzq
