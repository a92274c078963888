// A China Mobile charge sent to the game server for verification: the product
// and the device's country only.
#pragma once

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class CMGCVerifyPurchaseReq : public ShopVerifyPurchaseReq {};

}  // namespace kzq
