/*
 * Parses with strtol, which saturates at the range of long, then clamps to int: "12px" gives 12.
 */
#include "kzq/core/TextToInt.h"

#include <climits>
#include <cstdlib>

namespace kzq {

int textToInt(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace kzq
