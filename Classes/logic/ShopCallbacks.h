// The game's side of the coin shop: the four purchase callbacks (progress shown
// to the player, analytics, crediting a verified purchase) and the senders of
// the shops' verify requests to the game server. Game thread only.
#pragma once

#include <string>

namespace kzq {
class ShopMan;
class ShopProduct;
class ShopServerReq;
class ShopVerifyPurchaseReq;
class ShopVerifyPurchaseRes;
}  // namespace kzq

class ShopCallbacks {
public:
    // Installs the four callbacks (start, paid, verified, failed), then gives
    // the supported shops the request senders of platforms 1 and 2; false when
    // a supported shop of another platform is left without one. Call it after
    // the channel has registered the supported shops.
    static bool install();

    // A purchase started: the busy indicator with "purchase.process", no time-out.
    static void onBuyProductStart();
    // The store took the payment: the analytics purchase start.
    static void onPostBuyProductSuccess(kzq::ShopMan* shop, const kzq::ShopProduct* product, unsigned int index,
                                        const std::string& orderId);
    // The server verified it: once per order sent and not yet credited (the
    // ledger), analytics, "purchase.success" for one second, the coins
    // (product type 0: quantity x discount percent / 100), the
    // purchase-protection spins, and a save at once. A repeated verdict does
    // nothing.
    static void onVerifyPurchaseSuccess(kzq::ShopMan* shop, const kzq::ShopVerifyPurchaseRes* result,
                                        const kzq::ShopProduct* product, unsigned int index,
                                        const std::string& orderId);
    // A purchase failed or was refused: "purchase.fail" for one second.
    static void onBuyProductFailed();
    // Sends a shop's verify request for platform (1: message type 3, 2: type
    // 4) to the logic server and notes its order; any other request is
    // dropped. One without an order (or transaction) id is not sent: the
    // shop's manager hears a refusal (the failure callback, nothing credited).
    static void sendVerifyPurchase(int platform, const kzq::ShopServerReq& request);

private:
    static void endAsRefused(int platform, const kzq::ShopVerifyPurchaseReq& request);
};
