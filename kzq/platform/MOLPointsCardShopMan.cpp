#include "kzq/platform/MOLPointsCardShopMan.h"

#include "kzq/platform/PurchasePlatform.h"

namespace kzq {

MOLPointsCardShopMan* MOLPointsCardShopMan::getInstance() {
    static MOLPointsCardShopMan instance;
    return &instance;
}

int MOLPointsCardShopMan::getPurchasePlatform() const { return PurchasePlatform::kMOLPointsCard; }

}  // namespace kzq
