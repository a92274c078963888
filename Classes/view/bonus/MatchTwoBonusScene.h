// The logic of the match-two bonus game: draws every level's plan when created and
// pays the matched paying pair once, at the end.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/MatchTwoGame.h"

class MatchTwoBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the plan for the current bet; false when
    // the layer's fails.
    bool init() override;
    // Records a tap on the tile of that index and returns the value it shows.
    int tapObj(int index) { return game_->tapObj(index); }
    // The drawn game; valid once init() succeeded.
    MatchTwoGame& game() { return *game_; }

protected:
    MatchTwoBonusScene() = default;

private:
    std::unique_ptr<MatchTwoGame> game_;
};
