// The jigsaw bonus game of twelve collected pieces: the player removes 12 of 36
// pieces, each showing a multiplier of the per-line bet.
#pragma once

#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class JigsawBonusLayer : public engine::Layer, public ViewBinder {
public:
    static constexpr const char* kClassName = "JigsawBonusLayer";
    static constexpr const char* kSceneFile = "ccb/JigsawBonusLayer.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static JigsawBonusLayer* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    JigsawBonusLayer();

    // "pieceBtnCallBack": removes the tapped piece and shows its multiplier.
    void pieceBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Sprite* frameSprite = nullptr;     // "frame"
    engine::Label* descLabel = nullptr;        // "labelDesc"
    engine::Label* leftLabel = nullptr;        // "labelLeft"
    engine::Label* betCaption = nullptr;       // "labelBet"
    engine::Label* multiplyCaption = nullptr;  // "labelMultiply"
    engine::Label* winCaption = nullptr;       // "labelWin"
    engine::Label* textBet = nullptr;
    engine::Label* textMultiply = nullptr;
    engine::Label* textWin = nullptr;
    std::vector<engine::ControlButton*> pieceButtons;  // "pieceBtn1" ... "pieceBtn36"

protected:
    void onLoaded() override;
};

class JigsawBonusLayerLoader : public ViewLoader<JigsawBonusLayerLoader, JigsawBonusLayer> {};
