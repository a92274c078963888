// The front end of BShark's SMS payments: sets BShark up, pays one SMS price
// point and asks for the pay information, through the Java class
// "kzq/bspay/BSPay"; each payment's end and the pay information come back as
// events on this object (on the game thread). Without the Java side nothing
// runs and no event ever comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/BSharkOnFinishPayEvent.h"
#include "kzq/platform/BSharkOnGetPayInfoEvent.h"

namespace kzq {

class BSharkPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static BSharkPurchaseHelper* getInstance();

    // Sets BShark up with the merchant's app id and app key (a secret).
    void init(const std::string& appId, const std::string& appKey);
    // Pays one SMS of the price point ("kEventTypeBSharkOnFinishPay").
    void pay(const std::string& requestPrice);
    // Asks for the pay information ("kEventTypeBSharkOnGetPayInfo").
    void getPayInfo();

    // Called by the natives only: each dispatches its event.
    void onFinishPay(const std::string& result, const std::string& orderId, const std::string& extra);
    void onGetPayInfo(const BSPayInfo* info);

private:
    BSharkPurchaseHelper() = default;
};

}  // namespace kzq
