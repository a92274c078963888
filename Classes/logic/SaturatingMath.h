// 64-bit products and sums of coin amounts and experience that stop at the
// int64 limits instead of overflowing, for tables whose values come from the server.
#pragma once

#include <cstdint>
#include <limits>

class SaturatingMath {
public:
    // a x b, or the int64 limit of the product's sign when it does not fit.
    static int64_t mul(int64_t a, int64_t b) {
        int64_t out = 0;
        if (!__builtin_mul_overflow(a, b, &out)) return out;
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    static int64_t mul(int64_t a, int64_t b, int64_t c) { return mul(mul(a, b), c); }
    static int64_t mul(int64_t a, int64_t b, int64_t c, int64_t d) { return mul(mul(a, b, c), d); }
    // a + b, or the int64 limit it passes.
    static int64_t add(int64_t a, int64_t b) {
        int64_t out = 0;
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
};
