// The second lobby page: machines 7 to 11, the gate back to the first page and
// the closed gate of machines to come.
#pragma once

#include "view/SlotNode.h"

class SlotNode2 : public SlotNode {
public:
    // A new autoreleased page; null when it cannot be built.
    static SlotNode2* create();

    // The tiles, diamonds and marker, then the back gate and the closed gate.
    void initUI() override;
    int getStartSlotId() const override;
    int getSlotCount() const override;
    engine::Vec2 getSlotIconPos(int index) const override;
    int getStarCount() const override;
    engine::Vec2 getStarPos(int index) const override;
    float getContainerWidth() const override;

    // Back to the first page: a new lobby shows it.
    void prevGateBtnCallBack();
};
