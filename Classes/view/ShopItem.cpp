/*
 * Shows one package in a list, with texts and an index supplied by its owner. setData fills the
 * row and setCheck marks it; both use the bound members directly, so the row must be loaded from
 * its scene first. The row does not track its own selection.
 */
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

namespace {

// Points between the multiplier's text and what follows it.
constexpr float kAfterMultiplierGap = 15.0f;

}  // namespace

void ShopItem::setData(int index, const std::string& originCoins, const std::string& discount, const std::string& coins,
                       const std::string& price, const std::string& currency, const std::string& multiplier) {
    // ShopPopup::itemBtnCallBack reads this number back from the tapped button to learn which row
    // was chosen.
    itemBtn->setUserInt(index);
    labelOriginCoins->setString(originCoins);
    labelDiscount->setString(discount);
    labelCoins->setString(coins);
    // A store's own price text comes without a currency.
    labelPrice->setString(currency.empty() ? price : currency + " " + price);
    if (multiplier.empty()) {
        multiplyNode->setVisible(false);
        return;
    }
    labelMultiply->setString(multiplier);
    // Measured after the new text is set, so the gap follows its width: a 40-point multiplier puts
    // the next group at x = 55.
    afterEqualNode->setPosition(engine::Vec2(labelMultiply->getContentSize().width + kAfterMultiplierGap, 0.0f));
}

void ShopItem::setCheck(bool checked) {
    // The two marks are switched together, so exactly one is visible.
    check->setVisible(checked);
    uncheck->setVisible(!checked);
}
