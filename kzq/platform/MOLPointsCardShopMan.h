// The shop manager of MOL Points cards (purchase platform 4); see MOLShopMan
// for what is not built yet.
#pragma once

#include "kzq/platform/MOLShopMan.h"

namespace kzq {

class MOLPointsCardShopMan final : public MOLShopMan {
public:
    // The process-wide instance, made on first use.
    static MOLPointsCardShopMan* getInstance();
    int getPurchasePlatform() const override;

private:
    MOLPointsCardShopMan() = default;
};

}  // namespace kzq
