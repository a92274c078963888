// The coin shop: one row per coin package of a shop manager; the player selects a
// row and buys its package.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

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
    void initUI();

    kzq::ShopMan* shop_ = nullptr;

protected:
    void onLoaded() override;
};

class ShopPopupLoader : public ViewLoader<ShopPopupLoader, ShopPopup> {};
