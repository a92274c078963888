// The fruit machine's multi-row bonus game: rows of five covered prizes; the player
// uncovers one per row until a bomb or the last row.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Control.h"
#include "kzq/ui/TickDigit.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/MultiRowBonusScene.h"

namespace kzq {
class WEvent;
}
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

    ~FruitBonusScene() override;
    // The entering transition is over: the first row moves in.
    void onEnterTransitionDidFinish() override;
    // Every cover enabled or disabled.
    void enableChoose(bool enabled);
    // The counter of the win shown.
    const kzq::TickDigit& winDigit() const { return winDigit_; }
    // Whether the covers of the row wait for a pick.
    bool choosing() const { return choosing_; }

protected:
    void onLoaded() override;

private:
    void moveRowIn();
    void onRowMoveInEnd();
    void randomShakeSymbol(float dt);
    // Uncovers a place; `then` (may be empty) runs when it has faded in.
    void playSymbolAnim(int index, const std::function<void()>& then, bool chosen);
    void chooseSymbolOpenEnd();
    void allSymbolOpenEnd();
    void onTickShowWin(kzq::WEvent* event);

    std::vector<engine::Vec2> places_;
    std::vector<engine::ControlButton*> shakeList_;
    kzq::TickDigit winDigit_;
    bool choosing_ = false;
};

class FruitBonusSceneLoader : public ViewLoader<FruitBonusSceneLoader, FruitBonusScene> {};
