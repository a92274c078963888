// How a drawn pixel is mixed with the one below: result = source x src factor
// + destination x dst factor, per channel (alpha included), as GL blending does.
#pragma once

namespace engine {

struct BlendFunc {
    enum Factor { ZERO, ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA };

    Factor src = ONE;
    Factor dst = ONE_MINUS_SRC_ALPHA;

    // Premultiplied alpha: (ONE, ONE_MINUS_SRC_ALPHA).
    static BlendFunc alphaPremultiplied() { return {ONE, ONE_MINUS_SRC_ALPHA}; }
    // Straight alpha: (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    static BlendFunc alphaNonPremultiplied() { return {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}; }
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

}  // namespace engine
