// The shop manager of the MOL Points wallet (purchase platform 3); see MOLShopMan
// for what is not built yet.
#pragma once

#include "kzq/platform/MOLShopMan.h"

namespace kzq {

class MOLPointsWalletShopMan final : public MOLShopMan {
public:
    // The process-wide instance, made on first use.
    static MOLPointsWalletShopMan* getInstance();
    int getPurchasePlatform() const override;

private:
    MOLPointsWalletShopMan() = default;
};

}  // namespace kzq
