#include "kzq/core/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <fstream>

namespace kzq {
namespace {

constexpr size_t kByteValues = 256;

// The same source for a kernel without getrandom(2).
bool readUrandom(uint8_t* out, size_t size) {
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    return urandom.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size)).good();
}

}  // namespace

bool SecureRandom::bytes(uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::getrandom(out + done, size - done, 0);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (got < 0 && errno == ENOSYS) {
            return readUrandom(out + done, size - done);
        } else if (got < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::string SecureRandom::randomStr(size_t length, const std::string& alphabet) {
    if (alphabet.empty() || alphabet.size() > kByteValues) return std::string();
    // Bytes at or above the largest multiple of the alphabet's size are drawn
    // again, so every character is equally likely.
    const size_t limit = kByteValues - kByteValues % alphabet.size();
    std::string out;
    out.reserve(length);
    uint8_t pool[64];
    while (out.size() < length) {
        if (!bytes(pool, sizeof(pool))) return std::string();
        for (const uint8_t byte : pool) {
            if (byte >= limit) continue;
            out.push_back(alphabet[byte % alphabet.size()]);
            if (out.size() == length) break;
        }
    }
    return out;
}

}  // namespace kzq
