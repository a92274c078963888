// The number buttons of one pay line (one per line in the built-in layouts).
#pragma once

#include <vector>

#include "logic/Point2.h"

struct LineNumberConfig {
    // Per button: true when its right edge sits on its position (anchor
    // (1, 0.5), left of the reels); false when its left edge does.
    std::vector<bool> rightAligned;
    // Per button, its position in design coordinates; the first is also where
    // the line's picture is placed.
    std::vector<Point2> positions;
};
