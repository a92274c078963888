// Reads XML property lists (the sprite-frame and animation lists) into values.
// Elements: dict, array, key, string, integer, real, true, false, date and data (the
// last two kept as their text); an integer outside the int range becomes a double.
#pragma once

#include <cstddef>

#include "engine/Value.h"

namespace engine {

class PlistReader {
public:
    // Parses size bytes of XML whose plist root holds a dictionary into out (replaced).
    // Returns false (logged) on malformed XML, an unknown element or a root that is not a
    // dictionary; out is then left empty.
    static bool readDictionary(const char* text, size_t size, ValueMap& out);
};

}  // namespace engine
