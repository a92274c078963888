// One pay line: the row it crosses on each reel and how its picture is anchored.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/Point2.h"

struct LineConfig {
    // Anchor of the line's picture at its first number button: x 0 runs right
    // of the point, x 1 to its left; y is the fraction of the picture height.
    Point2 anchor;
    // Per reel, the row of the window the line crosses (0 = bottom row).
    std::vector<int32_t> rows;
};
