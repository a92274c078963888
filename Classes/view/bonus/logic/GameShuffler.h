// The shuffle source of one game, for the shuffles that take no word of
// kzq::Random each: seeded once from kzq::Random when the game is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Seeded with one 32-bit word of kzq::Random: a seeded run repeats, and no two
// launches share an order (a library shuffle on its default seed gives the same
// order on every launch).
class GameShuffler {
public:
    GameShuffler();
    // Uniform shuffle of values[first, last).
    template <class T>
    void shuffle(std::vector<T>& values, size_t first, size_t last) {
        if (last > values.size()) last = values.size();
        for (size_t i = last; i > first + 1; --i) {
            const size_t j = first + below(i - first);
            std::swap(values[i - 1], values[j]);
        }
    }
    template <class T>
    void shuffle(std::vector<T>& values) {
        shuffle(values, 0, values.size());
    }

private:
    // Uniform in [0, n), n >= 1.
    size_t below(size_t n);
    // The standard's engine gives the same words everywhere; the mapping to a
    // range is ours, so a seed gives one order on every platform.
    std::mt19937 engine_;
};
