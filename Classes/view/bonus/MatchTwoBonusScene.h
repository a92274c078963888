// The logic of the match-two bonus game: draws every level's plan when created and
// pays the matched paying pair once, at the end.
#pragma once

#include "view/bonus/BonusScene.h"

class MatchTwoBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the game's draw; false when the layer's fails.
    bool init() override;

protected:
    MatchTwoBonusScene() = default;
};
