// The front end of Fortumo's mobile payments: sets Fortumo up and runs its
// payment for one package through the Java class "kzq/fortumo/FortumoPay";
// the result comes back as "kEventTypeFortumoOnFinishPay" on this object (on
// the game thread). Without the Java side nothing runs and no event ever comes.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/FortumoOnFinishPayEvent.h"

namespace kzq {

class FortumoPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static FortumoPurchaseHelper* getInstance();

    // Sets Fortumo up with the merchant's service id and in-app secret (a secret).
    void init(const std::string& serviceId, const std::string& inAppSecret, bool flag);
    // Runs Fortumo's payment for one package; multiplier scales the credits
    // Fortumo grants (1.0 without a bonus, 1.5 for a 150 percent one).
    void pay(int32_t first, const std::string& displayNameOnReceipt, const std::string& productId,
             const std::string& price, const std::string& currency, float multiplier, int32_t last);

    // Called by the native only: dispatches "kEventTypeFortumoOnFinishPay".
    void onFinishPay(int32_t status, const std::string& paymentCode, int64_t messageId, const std::string& extra,
                     const std::string& price, const std::string& currency, const std::string& creditAmount,
                     const std::string& creditName);

private:
    FortumoPurchaseHelper() = default;
};

}  // namespace kzq
