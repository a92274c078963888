// The shop manager of BShark SMS payments (purchase platform 7). Not built yet:
// its payment bridge comes with the other providers; until then it takes no
// configuration and a purchase ends in the failure callback, so it never
// becomes active.
#pragma once

#include "kzq/platform/ShopMan.h"

namespace kzq {

class BSharkShopMan final : public ShopMan {
public:
    // The process-wide instance, made on first use.
    static BSharkShopMan* getInstance();

    // Not built yet: nothing to listen to.
    void init() override {}
    // Not built yet: the configuration is not read.
    void setShopConfig(const ShopConfig* config) override { (void)config; }
    int getPurchasePlatform() const override;
    // Not built yet: the failure callback.
    void doBuyProduct(const ShopProduct* product) override;

private:
    BSharkShopMan() = default;
};

}  // namespace kzq
