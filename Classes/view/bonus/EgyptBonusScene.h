// The egypt machine's match-two bonus game: tiles that hide pairs of values; matching
// a paying pair ends the game, the zero pair leads to the next level.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/MatchTwoBoard.h"
#include "view/bonus/MatchTwoBonusScene.h"

namespace engine {
class Label;
}

class EgyptBonusScene : public MatchTwoBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "EgyptBonusScene";
    static constexpr const char* kSceneFile = "ccb/EgyptBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static EgyptBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    EgyptBonusScene();

    // "symbolBtnCallBack": opens the tapped tile.
    void symbolBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* titleLabel = nullptr;  // "title"
    engine::Label* descLabel = nullptr;   // "desc"
    // Tiles "symbol_<level>_<n>" of levels 1 to 3 (12, 15 and 18), bound as nodes; the file
    // makes them button controls.
    std::vector<std::vector<engine::Node*>> levelButtons;

    // The board: the level's tiles, the openings and the pairs.
    const MatchTwoBoard& board() const { return board_; }

protected:
    void onLoaded() override;

private:
    MatchTwoBoard board_;
};

class EgyptBonusSceneLoader : public ViewLoader<EgyptBonusSceneLoader, EgyptBonusScene> {};
