// The draws the bonus games share, all through kzq::Random: uniform integers
// of any width, uniform shuffles and weighted choices over part of a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class BonusDraws {
public:
    // Uniform in [low, high], both ends included; one word of the 32-bit
    // generator when the span fits 32 bits, else one of the 64-bit generator.
    // A range given backwards is read forwards.
    static int64_t uniform(int64_t low, int64_t high);
    // The same from the 64-bit generator, whatever the span.
    static int64_t uniform64(int64_t low, int64_t high);
    // Uniform shuffle of values[first, last) (Fisher-Yates from the top, one
    // 32-bit word per step); nothing for fewer than two entries.
    template <class T>
    static void shuffle(std::vector<T>& values, size_t first, size_t last) {
        if (last > values.size()) last = values.size();
        for (size_t i = last; i > first + 1; --i) {
            const size_t j = first + pick(i - first - 1);
            std::swap(values[i - 1], values[j]);
        }
    }
    // Weighted choice over weights[first, end); the index returned counts from
    // 0 at first. All weights 0 (or none): 0.
    static uint32_t select(const std::vector<uint32_t>& weights, size_t first = 0);

private:
    // Uniform in [0, n] from the 32-bit generator.
    static size_t pick(size_t n);
};
