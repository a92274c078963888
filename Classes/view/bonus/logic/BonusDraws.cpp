/*
 * Maps kzq::Random's words to signed ranges and to choices over the tail of a weight table. The
 * ranges are worked out as a low end plus an unsigned offset.
 */
#include "view/bonus/logic/BonusDraws.h"

#include <limits>

#include "kzq/core/Random.h"

int64_t BonusDraws::uniform(int64_t low, int64_t high) {
    if (high < low) std::swap(low, high);
    // Unsigned, because high - low can overflow int64_t; from -3 to 2 the span is 5, and offsets 0
    // to 5 give -3 to 2.
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    const uint64_t offset = span <= std::numeric_limits<uint32_t>::max()
                                ? kzq::Random::i32RandomUniform(static_cast<uint32_t>(span))
                                : kzq::Random::i64RandomUniform(span);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + offset);
}

int64_t BonusDraws::uniform64(int64_t low, int64_t high) {
    if (high < low) std::swap(low, high);
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + kzq::Random::i64RandomUniform(span));
}

uint32_t BonusDraws::select(const std::vector<uint32_t>& weights, size_t first) {
    if (first >= weights.size()) return kzq::Random::i32RandomUniformSelect(std::vector<uint32_t>());
    return kzq::Random::i32RandomUniformSelect(weights.data() + first, static_cast<uint32_t>(weights.size() - first),
                                               sizeof(uint32_t));
}

// n itself can be drawn, so shuffle passes i - first - 1 and an entry may stay in place.
size_t BonusDraws::pick(size_t n) { return kzq::Random::i32RandomUniform(static_cast<uint32_t>(n)); }
