// Raw deflate and inflate (RFC 1951 streams without zlib or gzip wrapper) over
// zlib, at the strongest level. Neither throws; failures leave out untouched.
#pragma once

#include <cstddef>
#include <string>

namespace kzq {

class ZLibUtil {
public:
    // The most bytes inflate gives back by default: far above any file or
    // message of the game, low enough that a crafted stream cannot exhaust memory.
    static constexpr size_t kMaxInflatedBytes = size_t{256} << 20;

    // out = the raw deflate of in (level 9, window bits 15, memory level 9,
    // default strategy). False for empty input or a compressor error.
    static bool deflate(std::string const& in, std::string& out);
    // out = the bytes of the raw deflate stream in. False for empty input, a
    // damaged or truncated stream, or more than kMaxInflatedBytes of output.
    static bool inflate(std::string const& in, std::string& out);
    // The same with a caller's bound on the output in bytes.
    static bool inflate(std::string const& in, std::string& out, size_t maxOutBytes);
};

}  // namespace kzq
