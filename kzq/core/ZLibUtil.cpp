#include "kzq/core/ZLibUtil.h"

#include <zlib.h>

#include <climits>
#include <new>
#include <vector>

namespace kzq {
namespace {

constexpr int kLevel = 9;
constexpr int kRawWindowBits = -15;  // negative: no zlib header or trailer
constexpr int kMemLevel = 9;
constexpr size_t kDeflateReserveLimit = 262145;
constexpr size_t kInflateReserveLimit = 262144;

// Releases a deflate or inflate state on every path out of a call.
class StreamGuard {
public:
    using EndFn = int (*)(z_streamp);
    StreamGuard(z_stream& stream, EndFn end) : stream_(stream), end_(end) {}
    ~StreamGuard() {
        if (active_) end_(&stream_);
    }
    StreamGuard(const StreamGuard&) = delete;
    StreamGuard& operator=(const StreamGuard&) = delete;
    // Ends the stream now; false when zlib reports the end as failed.
    bool end() {
        active_ = false;
        return end_(&stream_) == Z_OK;
    }

private:
    z_stream& stream_;
    EndFn end_;
    bool active_ = true;
};

Bytef* inputOf(std::string const& in) { return reinterpret_cast<Bytef*>(const_cast<char*>(in.data())); }

bool runDeflate(std::string const& in, std::string& out) {
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, kRawWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    StreamGuard guard(stream, deflateEnd);
    std::string result;
    result.reserve(in.size() * 2 <= kDeflateReserveLimit ? in.size() * 2 : in.size() + in.size() / 2);
    std::vector<Bytef> scratch(in.size());
    stream.next_in = inputOf(in);
    stream.avail_in = static_cast<uInt>(in.size());
    int flush = Z_NO_FLUSH;
    for (;;) {
        if (stream.avail_in == 0) flush = Z_FINISH;
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        const int rc = ::deflate(&stream, flush);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return false;
        const size_t produced = scratch.size() - stream.avail_out;
        result.append(reinterpret_cast<const char*>(scratch.data()), produced);
        if (rc == Z_STREAM_END) break;
        // No progress with room to spare means the compressor is stuck.
        if (rc == Z_BUF_ERROR && produced == 0) return false;
    }
    if (!guard.end()) return false;
    out.swap(result);
    return true;
}

bool runInflate(std::string const& in, std::string& out, size_t maxOutBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) return false;
    StreamGuard guard(stream, inflateEnd);
    std::string result;
    const size_t reserve = in.size() * 5 <= kInflateReserveLimit ? in.size() * 5 : in.size() * 2;
    result.reserve(reserve < maxOutBytes ? reserve : maxOutBytes);
    std::vector<Bytef> scratch(in.size());
    stream.next_in = inputOf(in);
    stream.avail_in = static_cast<uInt>(in.size());
    for (;;) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        // A truncated stream ends here with Z_BUF_ERROR: no input left, no end seen.
        const int rc = ::inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) return false;
        const size_t produced = scratch.size() - stream.avail_out;
        if (produced > maxOutBytes - result.size()) return false;
        result.append(reinterpret_cast<const char*>(scratch.data()), produced);
        if (rc == Z_STREAM_END) break;
    }
    if (!guard.end()) return false;
    out.swap(result);
    return true;
}

}  // namespace

bool ZLibUtil::deflate(std::string const& in, std::string& out) {
    // An empty input leaves no room to finish a stream in a scratch buffer
    // sized like the input; callers never store empty bodies.
    if (in.empty() || in.size() > UINT_MAX) return false;
    try {
        return runDeflate(in, out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ZLibUtil::inflate(std::string const& in, std::string& out) { return inflate(in, out, kMaxInflatedBytes); }

bool ZLibUtil::inflate(std::string const& in, std::string& out, size_t maxOutBytes) {
    if (in.empty() || in.size() > UINT_MAX) return false;
    try {
        return runInflate(in, out, maxOutBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace kzq
