// The free spins a player has left on one machine, with the bet they are played at.
#pragma once

#include "kzq/core/KeyedStreamObj.h"

class SlotFreeSpin : public kzq::KeyedStreamObj {
public:
    SlotFreeSpin() = default;
    SlotFreeSpin(int freespin, int betLevel, int betLineCount)
        : freespin(freespin), betLevel(betLevel), betLineCount(betLineCount) {}

    // Spins left.
    int freespin = 0;
    int betLevel = 0;
    int betLineCount = 0;

    // Keys "freespin", "betLevel", "betLineCount", int32 each.
    void encode(kzq::KeyedStream& stream) const override;
    void decode(const kzq::KeyedStream& stream) override;
};
