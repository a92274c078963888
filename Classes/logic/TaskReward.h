// One reward of a task, paid when the player collects it.
#pragma once

#include "kzq/core/JsonStreamObj.h"

// What a reward pays; other values pay nothing.
enum TaskRewardType {
    kTaskRewardExp = 0,
    kTaskRewardCoins = 1,
    // Experience in ten-thousandths of the level's requirement.
    kTaskRewardLevelExp = 2,
    // Coins from the highest per-line bet the level allows.
    kTaskRewardBetCoins = 3,
};

class TaskReward : public kzq::JsonStreamObj {
public:
    // A TaskRewardType.
    int type = 0;
    int amount = 0;

    // Keys "type" and "amount", ints.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
