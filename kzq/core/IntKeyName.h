// Int map keys as names of JSON members and keyed-stream nodes: written as
// decimal text, read back from the name's leading decimal integer.
#pragma once

#include <string>

namespace kzq {

class IntKeyName {
public:
    // The key in decimal, with a minus sign when negative (7 -> "7", -3 -> "-3").
    static std::string format(int key);
    // The leading decimal integer of the name: an optional sign, then digits.
    // 0 when the name does not begin with one ("x" -> 0, "12ab" -> 12); a
    // number outside the int range is clamped to it.
    static int parse(const std::string& name);
};

}  // namespace kzq
