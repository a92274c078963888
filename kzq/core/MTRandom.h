// Mersenne Twister generators: MT19937 for 32-bit words and MT19937-64 for
// 64-bit words, with the published parameters, so a single-word seed gives the
// published reference stream. Not safe for concurrent use: kzq::Random guards
// the shared ones.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <type_traits>

namespace kzq {

namespace detail {

template <typename T>
struct MTParams;

template <>
struct MTParams<uint32_t> {
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr int kWordBits = 32;
    static constexpr uint32_t kMatrix = 0x9908b0dfU;
    static constexpr uint32_t kUpper = 0x80000000U;  // 1 upper bit
    static constexpr uint32_t kLower = 0x7fffffffU;  // 31 lower bits
    static constexpr uint32_t kMultiplier = 1812433253U;
    // Four words at a time, for the regeneration and the tempering.
    typedef uint32_t Lanes __attribute__((vector_size(16)));
    template <typename W>
    static W temper(W y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680U;
        y ^= (y << 15) & 0xefc60000U;
        y ^= y >> 18;
        return y;
    }
};

template <>
struct MTParams<unsigned long long> {
    static constexpr int N = 312;
    static constexpr int M = 156;
    static constexpr int kWordBits = 64;
    static constexpr unsigned long long kMatrix = 0xB5026F5AA96619E9ULL;
    static constexpr unsigned long long kUpper = 0xFFFFFFFF80000000ULL;  // 33 upper bits
    static constexpr unsigned long long kLower = 0x7FFFFFFFULL;          // 31 lower bits
    static constexpr unsigned long long kMultiplier = 6364136223846793005ULL;
    typedef unsigned long long Lanes __attribute__((vector_size(16)));
    template <typename W>
    static W temper(W x) {
        x ^= (x >> 29) & 0x5555555555555555ULL;
        x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
        x ^= (x << 37) & 0xFFF7EEE000000000ULL;
        x ^= x >> 43;
        return x;
    }
};

}  // namespace detail

template <typename T>
class MTRandom {
    using P = detail::MTParams<T>;

public:
    static constexpr int N = P::N;
    static constexpr int M = P::M;

    // Seeds from /dev/urandom (the raw bytes become the state); falls back to
    // seed(hash(time, clock)) when the device is missing or short.
    void seed() {
        std::FILE* device = std::fopen("/dev/urandom", "rb");
        if (device != nullptr) {
            size_t have = 0;
            while (have < static_cast<size_t>(N)) {
                const size_t got = std::fread(state_ + have, sizeof(T), N - have, device);
                if (got == 0) break;
                have += got;
            }
            std::fclose(device);
            if (have == static_cast<size_t>(N)) {
                reload();
                return;
            }
        }
        seed(hash(static_cast<long>(std::time(nullptr)), static_cast<long>(std::clock())));
    }

    // The published single-word initialisation, then reload().
    void seed(T s) {
        state_[0] = s;
        for (int i = 1; i < N; ++i) {
            const T prev = state_[i - 1];
            state_[i] = static_cast<T>(P::kMultiplier * (prev ^ (prev >> (P::kWordBits - 2))) + static_cast<T>(i));
        }
        reload();
    }

    // Regenerates all N state words; the next draw uses state[0].
    void reload() {
        // Several words at a time: each word depends on words at least
        // N - M > kLanes places before it, so a group never reads its own output.
        constexpr int kFirstRun = N - M;
        constexpr int kFirstGrouped = kFirstRun - kFirstRun % kLanes;
        constexpr int kSecondGrouped = kFirstRun + (N - 1 - kFirstRun) / kLanes * kLanes;
        for (int i = 0; i < kFirstGrouped; i += kLanes) storeLanes(i, twist(lanes(i + M), lanes(i), lanes(i + 1)));
        for (int i = kFirstGrouped; i < kFirstRun; ++i) state_[i] = twist(state_[i + M], state_[i], state_[i + 1]);
        for (int i = kFirstRun; i < kSecondGrouped; i += kLanes) {
            storeLanes(i, twist(lanes(i + M - N), lanes(i), lanes(i + 1)));
        }
        for (int i = kSecondGrouped; i < N - 1; ++i) state_[i] = twist(state_[i + M - N], state_[i], state_[i + 1]);
        state_[N - 1] = twist(state_[M - 1], state_[N - 1], state_[0]);
        // The tempered words, handed out one per draw until the next regeneration.
        for (int k = 0; k < N; k += kLanes) {
            const Lanes tempered = P::temper(lanes(k));
            std::memcpy(tempered_ + k, &tempered, sizeof(Lanes));
        }
        index_ = 0;
    }

    static T twist(T m, T s0, T s1) {
        const T mix = (s0 & P::kUpper) | (s1 & P::kLower);
        return m ^ (mix >> 1) ^ ((s1 & 1U) ? P::kMatrix : T(0));
    }

    static T hashFunction(T x) { return P::template temper<T>(x); }

    // The next raw word: hashFunction(state[index]), tempered at the last reload.
    T iRandomUniform() {
        if (index_ >= N) reload();
        return tempered_[index_++];
    }

    // The words still to hand out before the next regeneration (regenerating
    // first when none are left), for a caller that maps several at once; they
    // are handed out by take(count), the first count of them.
    const T* pending(int& count) {
        if (index_ >= N) reload();
        count = N - index_;
        return tempered_ + index_;
    }
    void take(int count) { index_ += count; }

    // [0, 1], both ends possible.
    double dRandomUniform1() {
        if constexpr (P::kWordBits == 32) {
            return iRandomUniform() * (1.0 / 4294967295.0);
        } else {
            return static_cast<double>(iRandomUniform() >> 11) * (1.0 / 9007199254740991.0);
        }
    }
    // [0, 1).
    double dRandomUniform2() {
        if constexpr (P::kWordBits == 32) {
            return iRandomUniform() * (1.0 / 4294967296.0);
        } else {
            return static_cast<double>(iRandomUniform() >> 11) * (1.0 / 9007199254740992.0);
        }
    }
    // (0, 1].
    double dRandomUniform3() {
        if constexpr (P::kWordBits == 32) {
            return 1.0 - iRandomUniform() * (1.0 / 4294967296.0);
        } else {
            return 1.0 - static_cast<double>(iRandomUniform() >> 11) * (1.0 / 9007199254740992.0);
        }
    }
    // (0, 1), neither end possible.
    double dRandomUniform4() {
        if constexpr (P::kWordBits == 32) {
            return (iRandomUniform() + 0.5) * (1.0 / 4294967296.0);
        } else {
            return (static_cast<double>(iRandomUniform() >> 12) + 0.5) * (1.0 / 4503599627370496.0);
        }
    }

    // Mixes a time value and a processor-clock value (their low 32 bits) into
    // one seed word; a per-width counter keeps two calls in the same tick apart.
    static T hash(long t, long c) {
        static T differ = 0;
        const uint32_t tt = static_cast<uint32_t>(t);
        const uint32_t cc = static_cast<uint32_t>(c);
        T h1 = 0;
        for (int i = 0; i < 4; ++i) h1 = static_cast<T>(h1 * 257U + ((tt >> (8 * i)) & 0xFFU));
        T h2 = 0;
        for (int i = 0; i < 4; ++i) h2 = static_cast<T>(h2 * 257U + ((cc >> (8 * i)) & 0xFFU));
        const T result = static_cast<T>((h1 + differ) ^ h2);
        ++differ;
        return result;
    }

private:
    using Lanes = typename P::Lanes;
    static constexpr int kLanes = static_cast<int>(sizeof(Lanes) / sizeof(T));
    static_assert(N % kLanes == 0 && N - M > kLanes, "the grouped regeneration needs these");

    Lanes lanes(int at) const {
        Lanes v;
        std::memcpy(&v, state_ + at, sizeof(Lanes));
        return v;
    }
    void storeLanes(int at, Lanes v) { std::memcpy(state_ + at, &v, sizeof(Lanes)); }
    static Lanes twist(Lanes m, Lanes s0, Lanes s1) {
        const Lanes mix = (s0 & P::kUpper) | (s1 & P::kLower);
        const Lanes odd = Lanes{} - (s1 & T(1));  // all ones where s1 is odd
        return m ^ (mix >> 1) ^ (odd & P::kMatrix);
    }

    T state_[N] = {};
    int32_t index_ = N;
    T tempered_[N] = {};
};

}  // namespace kzq
