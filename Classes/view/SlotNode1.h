// The first lobby page: machines 1 to 6 and the gate to the second page.
#pragma once

#include "view/SlotNode.h"

class SlotNode1 : public SlotNode {
public:
    // A new autoreleased page; null when it cannot be built.
    static SlotNode1* create();

    // The tiles, diamonds and marker, then the next gate.
    void initUI() override;
    int getStartSlotId() const override;
    int getSlotCount() const override;
    engine::Vec2 getSlotIconPos(int index) const override;
    int getStarCount() const override;
    engine::Vec2 getStarPos(int index) const override;
    float getContainerWidth() const override;

    // To the second page: a new lobby shows it.
    void nextGateBtnCallBack();
};
