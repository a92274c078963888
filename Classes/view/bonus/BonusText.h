// The bonus games' localized texts: a text by key, and a text used as a format,
// filled through the safe formatter and cut as the fixed buffer it is written
// into holds it (on a UTF-8 character boundary).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "kzq/core/SafeFormat.h"

class BonusText {
public:
    // The size of the buffer a localized format is written into, unless a game says otherwise.
    static constexpr size_t kFormatBuffer = 1024;

    // The text of key in the current language (the key itself when there is none).
    static std::string get(const char* key);
    // The text of key used as a format with args, at most bufferSize - 1 bytes.
    static std::string format(const char* key, std::initializer_list<kzq::SafeFormat::Arg> args,
                              size_t bufferSize = kFormatBuffer);
};
