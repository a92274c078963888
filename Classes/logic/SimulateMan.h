// A place for simulations of the game's tuning; holds none yet.
#pragma once

class SimulateMan {
public:
    // Does nothing; nothing in the game calls it.
    static void run() {}
};
