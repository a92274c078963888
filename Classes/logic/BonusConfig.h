// The link from a bonus id to the themed bonus game it starts.
#pragma once

#include <cstdint>

namespace engine {
class Layer;
}

struct BonusConfig {
    int32_t bonusId = 0;
    // Builds the bonus game's root layer, or null when it cannot be built.
    engine::Layer* (*createScene)() = nullptr;
};
