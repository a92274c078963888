// The slot scene's fixed layout in design points (480 x 320, origin bottom
// left): the reel area, which is also the reel clipping and the swipe area, and
// the positions of the five jackpot bulbs.
#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

struct SlotGeometry {
    static constexpr float kReelX = 39.0f;
    static constexpr float kReelY = 68.0f;
    static constexpr float kReelWidth = 404.0f;
    static constexpr float kReelHeight = 213.0f;
    static constexpr int kJackpotLetters = 5;

    // The process-wide record, built on first use.
    static const SlotGeometry& get();

    engine::Rect reelArea;
    // The bulb of letter k (1 to 5) is entry k - 1.
    std::array<engine::Vec2, kJackpotLetters> bulbs;
};

inline const SlotGeometry& SlotGeometry::get() {
    static const SlotGeometry geometry{
        engine::Rect(kReelX, kReelY, kReelWidth, kReelHeight),
        {engine::Vec2(304, 303), engine::Vec2(320, 303), engine::Vec2(336, 303), engine::Vec2(352, 303),
         engine::Vec2(368, 303)},
    };
    return geometry;
}
