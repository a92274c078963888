// The coin-shop popup: one item per product of a shop manager.
#pragma once

#include "engine/nodes/Layer.h"

namespace kzq {
class ShopMan;
}

class ShopPopup : public engine::Layer {
public:
    // A new autoreleased popup for the shop's products, not added anywhere.
    static ShopPopup* createPopup(kzq::ShopMan* shop);
    // The shop it was built for.
    kzq::ShopMan* getShop() const { return shop_; }

private:
    kzq::ShopMan* shop_ = nullptr;
};
