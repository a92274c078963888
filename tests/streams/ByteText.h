// Byte strings written as hex text ("01 00 FF") for stream tests, and back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace streamtest {

// "01 0c ff" -> the three bytes; spaces are ignored.
inline std::string bytes(const std::string& hex) {
    std::string out;
    std::string digits;
    for (char c : hex) {
        if (c == ' ') continue;
        digits.push_back(c);
        if (digits.size() == 2) {
            out.push_back(static_cast<char>(std::strtoul(digits.c_str(), nullptr, 16)));
            digits.clear();
        }
    }
    return out;
}

// The bytes as upper-case hex pairs separated by spaces.
inline std::string hex(const std::string& data) {
    std::string out;
    char pair[4];
    for (unsigned char c : data) {
        std::snprintf(pair, sizeof pair, "%02X", c);
        if (!out.empty()) out.push_back(' ');
        out += pair;
    }
    return out;
}

}  // namespace streamtest
