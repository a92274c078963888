// One row of the coin shop: a package's coins before and after its bonus, the
// current multiplier, its price and the selection mark.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class ShopItem : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "ShopItem";
    static constexpr const char* kSceneFile = "ccb/ShopItem.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static ShopItem* create();
    ShopItem();

    // Fills the row: the button's user number becomes index; the price shows after
    // its currency and a space when there is one; an empty multiplier hides its group.
    void setData(int index, const std::string& originCoins, const std::string& discount, const std::string& coins,
                 const std::string& price, const std::string& currency, const std::string& multiplier);
    // Shows the row selected or not.
    void setCheck(bool checked);

    // Members, held while bound.
    engine::Node* multiplyNode = nullptr;
    engine::Node* afterEqualNode = nullptr;
    engine::Sprite* check = nullptr;
    engine::Sprite* uncheck = nullptr;
    engine::Label* labelOriginCoins = nullptr;
    engine::Label* labelDiscount = nullptr;
    engine::Label* labelCoins = nullptr;
    engine::Label* labelPrice = nullptr;
    engine::Label* labelMultiply = nullptr;
    engine::ControlButton* itemBtn = nullptr;
};

class ShopItemLoader : public ViewLoader<ShopItemLoader, ShopItem, engine::NodeLoader> {};
