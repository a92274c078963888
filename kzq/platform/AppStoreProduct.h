// One coin package of the App Store shop (carried in messages only; there is
// no App Store shop on this platform).
#pragma once

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class AppStoreProduct : public ShopProduct {};

}  // namespace kzq
