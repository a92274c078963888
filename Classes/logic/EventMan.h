// The game's event bus: game-wide events dispatched by name (GameEvents.h).
// Game thread only, like every dispatcher's table.
#pragma once

#include "kzq/core/WEventDispatcher.h"
#include "logic/GameEvents.h"

class EventMan : public kzq::WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static EventMan* getInstance() {
        static EventMan instance;
        return &instance;
    }

private:
    EventMan() = default;
};
