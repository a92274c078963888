// The logic of the multi-row bonus game: draws each row when the player picks and
// pays each prize as it is picked, the coins growing by what the win grew.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/BonusPayIn.h"
#include "view/bonus/logic/MultiRowGame.h"

class MultiRowBonusScene : public BonusScene {
public:
    // The frame's initialisation and the game for the current bet; nothing is
    // drawn yet. False when the layer's fails.
    bool init() override;
    // The win so far becomes `win`: the coins move by what it grew since the last
    // pay-in (coins credited elsewhere meanwhile stay) and the bonus-game win is `win`.
    void setWinCoin(long long win) override;
    // Draws the current row for a pick at index and returns the prize there
    // (MultiRowGame::kBomb for a bomb).
    long long choose(int index) { return game_->choose(index); }
    // Pays the whole win once more (no change) and hands back to the game core.
    void gameEnd();
    // The game; valid once init() succeeded.
    const MultiRowGame& game() const { return *game_; }

protected:
    MultiRowBonusScene() = default;

private:
    std::unique_ptr<MultiRowGame> game_;
    BonusPayIn payIn_;
};
