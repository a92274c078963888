// The shop manager of Fortumo's mobile payments (purchase platform 6). Not built yet:
// its payment bridge comes with the other providers; until then it takes no
// configuration and a purchase ends in the failure callback, so it never
// becomes active.
#pragma once

#include "kzq/platform/ShopMan.h"

namespace kzq {

class FortumoShopMan final : public ShopMan {
public:
    // The process-wide instance, made on first use.
    static FortumoShopMan* getInstance();

    // Not built yet: nothing to listen to.
    void init() override {}
    // Not built yet: the configuration is not read.
    void setShopConfig(const ShopConfig* config) override { (void)config; }
    int getPurchasePlatform() const override;
    // Not built yet: the failure callback.
    void doBuyProduct(const ShopProduct* product) override;

private:
    FortumoShopMan() = default;
};

}  // namespace kzq
