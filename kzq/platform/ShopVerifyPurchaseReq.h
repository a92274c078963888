// The base of each provider's request to verify a paid purchase; the game
// sends it to the game server for its verdict.
#pragma once

#include "kzq/platform/ShopServerReq.h"

namespace kzq {

class ShopVerifyPurchaseReq : public ShopServerReq {};

}  // namespace kzq
