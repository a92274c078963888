// The magic machine's hi-lo bonus game: the player guesses whether the next digit is
// higher or lower; right guesses climb a win table of 12 rows.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/HiLoBoard.h"
#include "view/bonus/HiLoBonusScene.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class MagicBonusScene : public HiLoBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "MagicBonusScene";
    static constexpr const char* kSceneFile = "ccb/MagicBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static MagicBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    MagicBonusScene();

    // "higherBtnCallBack": guesses that the next digit is higher.
    void higherBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "lowerBtnCallBack": guesses that the next digit is lower.
    void lowerBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* descLabel = nullptr;      // "labelDesc"
    engine::Label* winTableLabel = nullptr;  // "labelWinTable"
    engine::Label* higherLabel = nullptr;    // "labelHigher"
    engine::Label* lowerLabel = nullptr;     // "labelLower"
    std::vector<engine::Label*> coinLabels;  // "coin1" ... "coin12"
    std::vector<engine::Sprite*> coinIcons;  // "coinIcon1" ... "coinIcon12"
    engine::Sprite* highlight = nullptr;
    engine::ControlButton* higherButton = nullptr;  // "higherBtn"
    engine::ControlButton* lowerButton = nullptr;   // "lowerBtn"

    // The entering transition is over: the first roll and the music, looping.
    void onEnterTransitionDidFinish() override;
    // The music stops, then the layer leaves.
    void onExit() override;
    // The board: the rolling digit and the rows.
    const HiLoBoard& board() const { return board_; }

protected:
    void onLoaded() override;

private:
    HiLoBoard board_;
};

class MagicBonusSceneLoader : public ViewLoader<MagicBonusSceneLoader, MagicBonusScene> {};
