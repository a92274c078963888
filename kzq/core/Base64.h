// Base64 with the standard alphabet and "=" padding. The buffer forms return
// memory from malloc that the caller releases with free.
#pragma once

#include <string>

namespace kzq {

class Base64 {
public:
    // The padded encoding of length bytes, not zero-terminated, its length in
    // outLength; null (outLength 0) only when memory runs out.
    static char* encode(char const* data, unsigned int length, unsigned int& outLength);
    // Decodes text: characters outside the alphabet are skipped and the first
    // "=" ends the text. A group cut after one character (padded or at the end)
    // is malformed: null and outLength 0. A group of two or three characters
    // at the very end decodes as if padded.
    static char* decode(char const* text, unsigned int length, unsigned int& outLength);
    // out = the encoding of data.
    static void encode(std::string const& data, std::string& out);
    // out = the decoded bytes; false (out untouched) when the text is malformed.
    static bool decode(std::string const& text, std::string& out);
};

}  // namespace kzq
