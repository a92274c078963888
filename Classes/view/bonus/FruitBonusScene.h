// The fruit machine's multi-row bonus game: rows of five covered prizes; the player
// uncovers one per row until a bomb or the last row.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/MultiRowBonusScene.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class FruitBonusScene : public MultiRowBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "FruitBonusScene";
    static constexpr const char* kSceneFile = "ccb/FruitBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static FruitBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    FruitBonusScene();

    // "openSymbolCallBack": opens the tapped symbol.
    void openSymbolCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* titleLabel = nullptr;               // "title"
    engine::Label* winLabel = nullptr;                 // "winCoin"
    std::vector<engine::ControlButton*> lightButtons;  // "lightSymbol1" ... "lightSymbol5"
    std::vector<engine::Sprite*> darkSprites;          // "darkSymbol1" ... "darkSymbol5"

protected:
    void onLoaded() override;
};

class FruitBonusSceneLoader : public ViewLoader<FruitBonusSceneLoader, FruitBonusScene> {};
