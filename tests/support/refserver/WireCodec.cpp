/*
 * Builds and opens message bodies with zlib and RC4: encode() deflates and then encrypts, and
 * decode() runs the steps backwards. No call keeps state; the RC4 table is rebuilt each time, so
 * each body stands alone and must be decrypted from its first byte.
 */
#include "support/refserver/WireCodec.h"

#include <zlib.h>

#include <utility>
#include <vector>

namespace testsupport {
namespace {

// A negative window size makes zlib write and expect a bare deflate stream; adding 16 selects a
// gzip wrapper. 15 means a window of 2^15 = 32768 bytes.
constexpr int kRawWindow = -15;
constexpr int kGzipWindow = 15 + 16;

std::string deflateWith(const std::string& bytes, int windowBits) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::string();
    }
    // deflateBound() gives room for the worst case, so a single deflate() with Z_FINISH can
    // complete.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return finished ? out : std::string();
}

}  // namespace

std::string WireCodec::rc4(const std::string& key, const std::string& bytes) {
    // Besides turning encryption off, this keeps the key index below from dividing by zero.
    if (key.empty()) return bytes;
    unsigned char box[256];
    for (int i = 0; i < 256; ++i) box[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + box[i] + static_cast<unsigned char>(key[static_cast<size_t>(i) % key.size()])) & 0xFF;
        std::swap(box[i], box[j]);
    }
    std::string out(bytes.size(), '\0');
    int i = 0;
    int j = 0;
    for (size_t n = 0; n < bytes.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + box[i]) & 0xFF;
        std::swap(box[i], box[j]);
        const unsigned char k = box[(box[i] + box[j]) & 0xFF];
        // XOR with the same keystream undoes itself, which is why decode() can call this same
        // function.
        out[n] = static_cast<char>(static_cast<unsigned char>(bytes[n]) ^ k);
    }
    return out;
}

std::string WireCodec::rawDeflate(const std::string& bytes) { return deflateWith(bytes, kRawWindow); }

std::string WireCodec::gzip(const std::string& bytes) { return deflateWith(bytes, kGzipWindow); }

bool WireCodec::rawInflate(const std::string& stream, std::string& out, size_t maxOut) {
    z_stream z{};
    if (inflateInit2(&z, kRawWindow) != Z_OK) return false;
    std::vector<unsigned char> chunk(1 << 16);
    std::string result;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        result.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
        // Checked after each chunk of up to 65536 bytes, so a small stream that expands hugely is
        // stopped at most one chunk past maxOut.
        if (result.size() > maxOut) break;
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // truncated
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END || result.size() > maxOut) return false;
    // out changes only here, so a failed call leaves the caller's string as it was.
    out.swap(result);
    return true;
}

std::string WireCodec::encode(const std::string& text, const std::string& key, bool compress) {
    return rc4(key, compress ? rawDeflate(text) : text);
}

bool WireCodec::decode(const std::string& body, const std::string& key, bool compress, std::string& text) {
    const std::string plain = rc4(key, body);
    if (!compress) {
        text = plain;
        return true;
    }
    return rawInflate(plain, text);
}

}  // namespace testsupport
