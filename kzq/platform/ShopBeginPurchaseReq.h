// The base of the requests that ask the game server to begin a purchase
// (providers that need the server's consent before paying).
#pragma once

#include "kzq/platform/ShopServerReq.h"

namespace kzq {

class ShopBeginPurchaseReq : public ShopServerReq {};

}  // namespace kzq
