#include "view/ShopItem.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

ShopItem::ShopItem() : ViewBinder(this, kClassName) {
    bindMember("multiplyNode", multiplyNode);
    bindMember("afterEqualNode", afterEqualNode);
    bindMember("check", check);
    bindMember("uncheck", uncheck);
    bindMember("labelOriginCoins", labelOriginCoins);
    bindMember("labelDiscount", labelDiscount);
    bindMember("labelCoins", labelCoins);
    bindMember("labelPrice", labelPrice);
    bindMember("labelMultiply", labelMultiply);
    bindMember("itemBtn", itemBtn);
}

ShopItem* ShopItem::create() { return createNode<ShopItem>(); }
