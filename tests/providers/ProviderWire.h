// The game-server road of the other payment providers, which the game core
// does not send: a manager's begin and verify requests go to the reference
// server as messages of the ids it numbers them with, with the game's request
// head through the library's protocol manager, and the server's answers come
// back to the active manager's begin and verify operations, as the game's
// processors hand over Google Play's verdicts. Game thread only.
#pragma once

namespace kzq {
class ShopServerReq;
}

namespace providertest {

// Sends a manager's request for purchase platform 3 to 8 to the logic server
// MsgMan names.
void sendToServer(int platform, const kzq::ShopServerReq& request);

}  // namespace providertest
