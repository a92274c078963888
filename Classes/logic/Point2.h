// A point of two 32-bit floats in the 480 x 320 design coordinates, as the
// configuration tables keep it (the engine has its own point type).
#pragma once

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline bool operator==(const Point2& a, const Point2& b) { return a.x == b.x && a.y == b.y; }
