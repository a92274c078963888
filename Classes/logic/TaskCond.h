// What a task counts and how many reports finish it.
#pragma once

#include "kzq/core/JsonStreamObj.h"

// What the game flow reports to the tasks.
enum TaskCondType {
    kTaskCondSpin = 0,
    kTaskCondBigWin = 1,
    kTaskCondFreeSpin = 2,
    kTaskCondBonusGame = 3,
    kTaskCondJackpot = 4,
    kTaskCondJigsawBonusGame = 5,
    kTaskCondFlameFreeSpin = 6,
};

class TaskCond : public kzq::JsonStreamObj {
public:
    // A TaskCondType.
    int type = 0;
    int times = 0;

    // Keys "type" and "times", ints.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
