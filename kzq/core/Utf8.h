// UTF-8 text cut to a byte limit, as a fixed-size C buffer holds it, without
// leaving half a character at the end.
#pragma once

#include <cstddef>
#include <string>

namespace kzq {

class Utf8 {
public:
    // The longest head of text of at most maxBytes bytes that ends on a
    // character boundary; text itself when it fits. Stray continuation bytes
    // cost at most the three bytes a character can carry after its lead byte.
    static std::string cut(const std::string& text, size_t maxBytes);
};

}  // namespace kzq
