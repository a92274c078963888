// The base of the two MOL payment shop managers (MOL Points wallet and cards).
// Not built yet: the payment road through the game server and MOL's web
// payment comes with the other providers; until then a MOL shop takes no
// configuration and a purchase ends in the failure callback, so it never
// becomes active.
#pragma once

#include "kzq/platform/ShopMan.h"

namespace kzq {

class MOLShopMan : public ShopMan {
public:
    // Not built yet: nothing to listen to.
    void init() override {}
    // Not built yet: the configuration is not read.
    void setShopConfig(const ShopConfig* config) override { (void)config; }
    // Not built yet: the failure callback.
    void doBuyProduct(const ShopProduct* product) override;

protected:
    MOLShopMan() = default;
    ~MOLShopMan() = default;
};

}  // namespace kzq
