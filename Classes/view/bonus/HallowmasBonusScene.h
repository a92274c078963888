// The hallowmas machine's pick bonus game: fifteen closed symbols, each tap opens one;
// coin prizes are paid at once and the second end mark ends the game.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/ChooseBonusScene.h"
#include "view/bonus/PickBoard.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class HallowmasBonusScene : public ChooseBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "HallowmasBonusScene";
    static constexpr const char* kSceneFile = "ccb/HallowmasBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static HallowmasBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    HallowmasBonusScene();

    // "openSymbolCallBack": opens the tapped symbol.
    void openSymbolCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* titleLabel = nullptr;                // "title"
    engine::Label* winLabel = nullptr;                  // "winCoin"
    std::vector<engine::ControlButton*> symbolButtons;  // "symbol1" ... "symbol15"
    std::vector<engine::Sprite*> markSprites;           // "skull1" ... "skull2"

    // The board: the closed symbols, the openings and the counter of the win.
    const PickBoard& board() const { return board_; }

protected:
    void onLoaded() override;

private:
    PickBoard board_;
};

class HallowmasBonusSceneLoader : public ViewLoader<HallowmasBonusSceneLoader, HallowmasBonusScene> {};
