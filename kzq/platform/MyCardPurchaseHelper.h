// The front end of MyCard's payment: sets MyCard up and runs its payment screen
// through the Java class "kzq/mycard/MyCardPay"; the screen's end comes back as
// a plain "kEventTypeMyCardOnFinishPay" on this object (on the game thread),
// with no result: the game server's verdict decides. Without the Java side
// nothing runs and no event ever comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"

namespace kzq {

constexpr const char* kEventTypeMyCardOnFinishPay = "kEventTypeMyCardOnFinishPay";

class MyCardPurchaseHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static MyCardPurchaseHelper* getInstance();

    // Sets MyCard up with the merchant's credentials (the key is a secret).
    void init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer);
    // Runs the payment screen for one package under the transaction id cpTxId.
    void pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
             const std::string& quantity);
    // Tell MyCard the player's realm and character (two texts each).
    void changeRealm(const std::string& first, const std::string& second);
    void changeCharacter(const std::string& first, const std::string& second);

    // Called by the native only: dispatches "kEventTypeMyCardOnFinishPay".
    void onFinishPay();

private:
    MyCardPurchaseHelper() = default;
};

}  // namespace kzq
