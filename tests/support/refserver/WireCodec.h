// The test servers' own reading and writing of the protocol framing (RC4 over
// a raw deflate stream), written straight on zlib with a separate RC4, so the
// client's encoder is checked against code it shares nothing with.
#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

class WireCodec {
public:
    // RC4 of bytes under key; an empty key returns the bytes unchanged.
    static std::string rc4(const std::string& key, const std::string& bytes);
    // Raw deflate (no zlib header) of bytes; empty when zlib fails.
    static std::string rawDeflate(const std::string& bytes);
    // Raw inflate into out; false for a damaged stream or more than maxOut bytes.
    static bool rawInflate(const std::string& stream, std::string& out, size_t maxOut = size_t{64} << 20);
    // gzip member (RFC 1952) of bytes, as a server sends with Content-Encoding:
    // gzip; empty when zlib fails.
    static std::string gzip(const std::string& bytes);

    // The body of a message: RC4(key, deflate(text)), each step skipped when
    // key is empty or compress is false.
    static std::string encode(const std::string& text, const std::string& key, bool compress);
    // Undoes encode; false when the stream does not inflate.
    static bool decode(const std::string& body, const std::string& key, bool compress, std::string& text);
};

}  // namespace testsupport
