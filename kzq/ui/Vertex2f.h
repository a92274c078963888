// A point or texture coordinate of two floats (the peel-off card's mesh).
#pragma once

namespace kzq {

struct Vertex2f {
    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace kzq
