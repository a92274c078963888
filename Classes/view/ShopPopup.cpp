/*
 * Lists the shop's products as rows, tracks one selected row and passes the chosen product to the
 * shop for purchase. createPopup loads the scene, stores the shop and then builds the rows. Row
 * index, button number and position in both items_ and productIds_ are the same number, and
 * selection and buying depend on that.
 */
#include "view/ShopPopup.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/ShopMan.h"
#include "kzq/platform/ShopProduct.h"
#include "logic/NotificationMan.h"
#include "view/NodeFactory.h"
#include "view/ShopItem.h"
#include "view/ShowUtils.h"

ShopPopup::ShopPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("title", title);
    bindMember("labelBuy", labelBuy);
    bindMember("labelFree", labelFree);
    bindMember("buyBtn", buyBtn);
    bindMember("closeBtn", closeBtn);
    bindSelector("buyBtnCallBack", &ShopPopup::buyBtnCallBack);
    bindSelector("itemBtnCallBack", &ShopPopup::itemBtnCallBack);
    bindSelector("closeBtnCallBack", &ShopPopup::closeBtnCallBack);
}

// The leading :: picks the global template; the class has its own createPopup, which would
// otherwise be found first.
ShopPopup* ShopPopup::create() { return ::createPopup<ShopPopup>(); }

ShopPopup* ShopPopup::createPopup(kzq::ShopMan* shop) {
    ShopPopup* popup = ShopPopupLoader::getInstance()->loadNode(kSceneFile, nullptr);
    if (popup == nullptr) return nullptr;
    // The shop must be set before initUI, which reads the products from it.
    popup->shop_ = shop;
    popup->initUI();
    return popup;
}

namespace {

// A percent of 100 (or less) is no bonus.
constexpr int kNoBonusPercent = 100;
// Where the rows go, design points.
constexpr float kRowX = 39.0f;
constexpr float kFirstRowY = 233.0f;
constexpr float kRowStep = 32.0f;

std::string coinText(int64_t amount) { return ShowUtils::showCoin(amount, "", false, 0); }

}  // namespace

// Gives the shortest exact form: 200 becomes ×2, 150 becomes ×1.5 and 125 becomes ×1.25, while 100
// or less gives an empty string, which makes ShopItem hide the multiplier.
std::string ShopPopup::multiplierText(int percent) {
    if (percent <= kNoBonusPercent) return std::string();
    char text[32];
    const float times = static_cast<float>(percent) / 100.0f;
    if (percent % 100 == 0) {
        std::snprintf(text, sizeof(text), "\u00d7%d", percent / 100);
    } else if (percent % 10 == 0) {
        std::snprintf(text, sizeof(text), "\u00d7%.1f", static_cast<double>(times));
    } else {
        std::snprintf(text, sizeof(text), "\u00d7%.2f", static_cast<double>(times));
    }
    return text;
}

void ShopPopup::initUI() {
    items_.clear();
    productIds_.clear();
    const int percent = NotificationMan::getInstance()->discountPercent;
    const std::string multiplier = multiplierText(percent);
    // Stands in for the product list when there is no shop: no rows are made, but the captions are
    // still set.
    static const std::vector<const kzq::ShopProduct*> kNone;
    const std::vector<const kzq::ShopProduct*>& products = shop_ != nullptr ? shop_->getProducts() : kNone;
    for (const kzq::ShopProduct* entry : products) {
        const kzq::ShopProduct& product = *entry;
        ShopItem* item = ShopItemLoader::getInstance()->loadNode(ShopItem::kSceneFile, this);
        // A row that fails to load is skipped in both lists, so they stay aligned and the next row
        // takes its index and place.
        if (item == nullptr) continue;
        char discount[32];
        std::snprintf(discount, sizeof(discount), "%u%%", product.discount);
        // Widened to 64 bits before multiplying, and multiplied before dividing to keep precision:
        // 1000 coins at 150 percent give 1500. The division drops fractions, so 99 at 125 percent
        // gives 123.
        const int64_t coins = percent <= kNoBonusPercent
                                  ? static_cast<int64_t>(product.quantity)
                                  : static_cast<int64_t>(product.quantity) * percent / kNoBonusPercent;
        // The row is not in items_ yet, so the list's size is the index it is about to get.
        item->setData(static_cast<int>(items_.size()), coinText(product.originQuantity), discount, coinText(coins),
                      product.price, product.currency, multiplier);
        item->setCheck(false);
        // Rows go downwards: the third one, index 2, sits at 233 - 2 * 32 = 169.
        item->setPosition(engine::Vec2(kRowX, kFirstRowY - kRowStep * static_cast<float>(items_.size())));
        addChild(item);
        items_.push_back(item);
        productIds_.push_back(product.productId);
    }
    // With an empty list even index 0 is out of range, and nothing is marked.
    if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(items_.size())) {
        items_[static_cast<size_t>(selectedIndex_)]->setCheck(true);
    }
    const kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("shoppopup.title"));
    labelBuy->setString(texts->getLocalizedString("shoppopup.buy"));
    labelFree->setString(texts->getLocalizedString("shoppopup.free"));
}

void ShopPopup::onLoaded() { selectedIndex_ = 0; }

void ShopPopup::buyBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    // Without a shop or a valid selection the tap only clicks.
    if (shop_ == nullptr || selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(productIds_.size())) return;
    const std::string& productId = productIds_[static_cast<size_t>(selectedIndex_)];
    // Looked up again by id at the time of purchase, as the shop may have dropped the product
    // since the rows were built.
    const kzq::ShopProduct* product = shop_->getProduct(productId);
    if (product == nullptr) {
        engine::log("error:ShopPopup::buyBtnCallBack, the shop no longer sells %s", productId.c_str());
        return;
    }
    shop_->buyProduct(product);
}

void ShopPopup::itemBtnCallBack(engine::Ref* sender, engine::Control::EventType) {
    playClick();
    const int count = static_cast<int>(items_.size());
    // The old row is unmarked before the new one is marked, so tapping the selected row again
    // leaves it marked.
    if (selectedIndex_ >= 0 && selectedIndex_ < count) items_[static_cast<size_t>(selectedIndex_)]->setCheck(false);
    // The sender must be a node carrying the index that setData stored; the range check below
    // keeps other numbers from reaching items_.
    selectedIndex_ = static_cast<engine::Node*>(sender)->getUserInt();
    if (selectedIndex_ >= 0 && selectedIndex_ < count) items_[static_cast<size_t>(selectedIndex_)]->setCheck(true);
}

void ShopPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    removeFromParent();
}
