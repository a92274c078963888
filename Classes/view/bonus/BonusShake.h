// The idle rocking of the closed symbols and tiles that wait for a tap in the
// bonus games: which of them rock (kzq::Random) and the rocking itself.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Node;
}

class BonusShake {
public:
    // Positions of the nodes to rock out of size: a count uniform in
    // [1, min(most, size)], then that many distinct positions, each uniform
    // (drawn again when it came up before). None for size 0.
    static std::vector<size_t> pickSome(size_t size, size_t most);
    // Five swings to 8 and -8 degrees, 0.1 s each, then back to 0 (1.1 s).
    static void rock(engine::Node* node);
};
