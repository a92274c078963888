// A level-up, queued after a spin's results: the levels before and after, and
// whether it unlocked a machine. One event covers several levels gained at once.
#pragma once

#include "kzq/core/WEvent.h"
#include "logic/GameEvents.h"

class LevelUpEvent : public kzq::WEvent {
public:
    LevelUpEvent(bool slotUnlocked, int oldLevel, int newLevel)
        : kzq::WEvent(kEventTypeLevelUp), slotUnlocked(slotUnlocked), oldLevel(oldLevel), newLevel(newLevel) {}

    bool slotUnlocked = false;
    int oldLevel = 0;
    int newLevel = 0;
};
