// The jigsaw bonus game of twelve collected pieces: the player removes 12 of 36
// pieces, each showing a multiplier of the per-line bet.
#pragma once

#include <memory>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/Control.h"
#include "kzq/ui/TickDigit.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/logic/JigsawGame.h"

namespace kzq {
class WEvent;
}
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

    ~JigsawBonusLayer() override;
    // The picks left as text ("jigsawbonusgame.left").
    void showLeftPieces();
    // The multiplier sum and the win (sum x per-line bet): counted up over 1 s, or at once.
    void showWin(bool animate);
    // Every piece still on the board enabled or disabled.
    void enableButton(bool enabled);
    // The game drawn when the file was loaded (null before), and the win's counter.
    const JigsawGame* game() const { return game_.get(); }
    const kzq::TickDigit& winDigit() const { return winDigit_; }

protected:
    void onLoaded() override;

private:
    void openPieceEffectEnd();
    // Pays the win and hands back to the game core, once.
    void endGame();
    void onTickShowWin(kzq::WEvent* event);

    std::unique_ptr<JigsawGame> game_;
    kzq::TickDigit winDigit_;
    bool popping_ = false;
    bool ended_ = false;
};

class JigsawBonusLayerLoader : public ViewLoader<JigsawBonusLayerLoader, JigsawBonusLayer> {};
