// A lobby page's report that the player pressed the play button of an unlocked
// machine; the page dispatches it on itself and the lobby answers it.
#pragma once

#include "kzq/core/WEvent.h"

constexpr const char* kEventTypeChooseSlot = "kEventTypeChooseSlot";

class ChooseSlotEvent : public kzq::WEvent {
public:
    explicit ChooseSlotEvent(int slotId) : kzq::WEvent(kEventTypeChooseSlot), slotId(slotId) {}

    int slotId = 0;
    // Set by the listener that starts entering the machine; a page whose choice
    // nobody took keeps its play buttons.
    bool accepted = false;
};
