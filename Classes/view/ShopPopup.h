// The coin shop: one row per coin package of a shop manager; the player selects a
// row and buys its package.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class ShopItem;

namespace kzq {
class ShopMan;
}

class ShopPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "ShopPopup";
    static constexpr const char* kSceneFile = "ccb/ShopPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static ShopPopup* create();
    ShopPopup();

    // The popup of the shop's products read from kSceneFile, autoreleased and not added
    // anywhere; null (logged) when the file cannot make it.
    static ShopPopup* createPopup(kzq::ShopMan* shop);
    // The shop it was built for (not owned).
    kzq::ShopMan* getShop() const { return shop_; }
    // The rows, one per product in the shop's order, and the one selected.
    const std::vector<ShopItem*>& getItems() const { return items_; }
    int getSelectedIndex() const { return selectedIndex_; }

    // The text of the coin bonus multiplier of a percent: empty up to 100 (no bonus),
    // else "×2", "×1.5", "×1.25".
    static std::string multiplierText(int percent);

    // "buyBtnCallBack": buys the selected package through the shop manager.
    void buyBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "itemBtnCallBack": selects the pressed row.
    void itemBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* labelBuy = nullptr;
    engine::Label* labelFree = nullptr;
    engine::ControlButton* buyBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;

private:
    // One row per product with its texts, the first row selected, the captions.
    void initUI();

    kzq::ShopMan* shop_ = nullptr;
    std::vector<ShopItem*> items_;  // children
    // The product of each row, by id: a purchase looks it up in the shop's list of the
    // moment, which the server may have replaced since.
    std::vector<std::string> productIds_;
    int selectedIndex_ = 0;

protected:
    // The first row is the one selected.
    void onLoaded() override;
};

class ShopPopupLoader : public ViewLoader<ShopPopupLoader, ShopPopup> {};
