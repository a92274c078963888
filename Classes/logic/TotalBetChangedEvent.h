// The total bet changed through the bet level or the line count.
#pragma once

#include "kzq/core/WEvent.h"
#include "logic/GameEvents.h"

class TotalBetChangedEvent : public kzq::WEvent {
public:
    explicit TotalBetChangedEvent(bool increased) : kzq::WEvent(kEventTypeTotalBetChanged), increased(increased) {}

    // The new bet level or line count is greater than the old one.
    bool increased = false;
};
