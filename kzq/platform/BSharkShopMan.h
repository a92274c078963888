// The shop manager of BShark SMS payments (purchase platform 7). An SMS has a
// fixed price point, so a package takes requestTimes payments in a row; their
// order ids go to the game server together. Payments already made in a series
// that then fails are verified too (and pay their share of the package). A
// refused verification is sent again after a growing delay (5 s, doubled, at
// most 60 s) while the refusal comes within 600 s of the series' end, and the
// player hears one failure per series. Verifications stay open until their own
// verdict comes, so a verdict is credited once. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "kzq/platform/BSharkProduct.h"
#include "kzq/platform/ShopMan.h"

namespace kzq {

class BSharkVerifyPurchaseRes;
class WEvent;

class BSharkShopMan final : public ShopMan, public engine::Ref {
public:
    // The result code of a paid SMS.
    static constexpr const char* kPaid = "00";
    // A refused verification is sent again only when the refusal comes within
    // this many seconds of the series' end (wall clock).
    static constexpr int64_t kResendWindowSeconds = 600;
    // The wait before the first resend, doubled for each next one up to the cap.
    static constexpr float kFirstResendDelaySeconds = 5.0f;
    static constexpr float kMaxResendDelaySeconds = 60.0f;

    // The process-wide instance, made on first use.
    static BSharkShopMan* getInstance();

    // Listens for "kEventTypeBSharkOnFinishPay" on kzq::BSharkPurchaseHelper.
    void init() override;
    // Takes a BShark configuration's sellable products, icon and activeLevel,
    // and sets BShark up when it names both credentials; one without a
    // sellable product changes nothing.
    void setShopConfig(const ShopConfig* config) override;
    int getPurchasePlatform() const override;
    // Coins of a verdict: the package's quantity x percent / 100 for a whole
    // series, its share (order ids verified / requestTimes) for the payments
    // of a series that failed; truncated, at most INT64_MAX.
    int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct* product,
                                           int percent) const override;
    // Starts a series for a listed product: pays its first SMS; the failure
    // callback, with an "error:" line, for one that is not listed.
    void doBuyProduct(const ShopProduct* product) override;
    // The verdict on an open verification: credited once when positive; a
    // refusal is sent again as above; anything else, "error:".
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes* result) override;
    // Only the first refusal of an open verification reaches the player, and
    // none when its series has already failed.
    bool reportsRefusedVerify(const ShopVerifyPurchaseRes* result) const override;

    // "kEventTypeBSharkOnFinishPay": one payment of the series under way has
    // ended; with none under way the event is ignored with an "error:" line.
    void onFinishBuyProduct(WEvent* event);

    // The order ids joined with "&", in payment order.
    static std::string joinOrderIds(const std::vector<std::string>& orderIds);
    // The wall clock in seconds (kzq::Time by default; tests set their own;
    // an empty function restores it).
    void setClock(std::function<int64_t()> clock);

    const std::vector<BSharkProduct>& getItems() const { return items_; }
    // The order ids collected in the series under way.
    const std::vector<std::string>& getOrderIds() const { return series_.orderIds; }
    bool isPaying() const { return series_.active; }
    // Verifications sent whose positive verdict, or last refusal, has not come.
    size_t getOpenVerifications() const { return verifications_.size(); }
    // Back to the state of a new instance (tests).
    void reset();

private:
    struct Series {
        bool active = false;
        // The product being bought, as it was listed.
        BSharkProduct product;
        std::vector<std::string> orderIds;
    };
    struct Verification {
        uint64_t id = 0;
        BSharkProduct product;
        std::vector<std::string> orderIds;
        // Wall-clock seconds of the series' end.
        int64_t lastPayTime = 0;
        // Resends so far.
        int resends = 0;
        // The player has heard that this series failed.
        bool failureShown = false;
    };

    BSharkShopMan() = default;

    int64_t now() const;
    // Sends a series' order ids for verification and keeps it open.
    void verify(const BSharkProduct& product, std::vector<std::string> orderIds, bool failureShown);
    void send(const Verification& verification);
    void scheduleResend(Verification& verification);
    void onResend(uint64_t id);
    Verification* findVerification(const BSharkVerifyPurchaseRes& verdict);
    const Verification* findVerification(const BSharkVerifyPurchaseRes& verdict) const;
    void closeVerification(uint64_t id);
    static std::string resendKey(uint64_t id);

    std::vector<BSharkProduct> items_;
    Series series_;
    std::vector<Verification> verifications_;
    uint64_t nextVerification_ = 1;
    std::function<int64_t()> clock_;
};

}  // namespace kzq
