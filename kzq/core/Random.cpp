#include "kzq/core/Random.h"

#include <cstddef>
#include <cstring>

#include "kzq/core/MTRandom.h"
#include "kzq/core/SpinLock.h"

namespace kzq {
namespace {

constexpr double k2PowMinus53 = 1.0 / 9007199254740992.0;

template <typename T>
MTRandom<T> seededFromEntropy() {
    MTRandom<T> generator;
    generator.seed();
    return generator;
}

// The two generators are seeded first, then their locks are built. Each lock
// also guards the count of words its generator handed out. A lock is held for
// one word only, so a spin lock, which costs one atomic exchange when free,
// keeps a draw near the generator's own speed.
struct SharedSource {
    MTRandom<unsigned int> gen32 = seededFromEntropy<unsigned int>();
    MTRandom<unsigned long long> gen64 = seededFromEntropy<unsigned long long>();
    SpinLock lock32;
    SpinLock lock64;
    uint64_t drawn32 = 0;
    uint64_t drawn64 = 0;
};

constexpr size_t kPurposes = 2;

SharedSource* buildShared() {
    static SharedSource sources[kPurposes];
    return sources;
}

// Built during static initialisation, before library code runs; a draw from
// another file's static initialiser that comes first builds them on the spot.
// Written before any thread but the first exists, then only read.
SharedSource* gShared = buildShared();

// A thread's purpose, and the source whose 32-bit generator it holds through
// a WordLease (null when none): read together, by every draw.
struct ThreadDraws {
    Random::Purpose purpose = Random::Purpose::Looks;
    SharedSource* leased32 = nullptr;
};
thread_local ThreadDraws tDraws;

inline SharedSource* sources() { return gShared != nullptr ? gShared : buildShared(); }
inline SharedSource& shared() { return sources()[static_cast<size_t>(tDraws.purpose)]; }

// Holds a source's 32-bit lock for a scope, unless this thread holds it already
// through a lease.
class Scoped32 {
public:
    explicit Scoped32(SharedSource& s) : lock_(tDraws.leased32 == &s ? nullptr : &s.lock32) {
        if (lock_ != nullptr) lock_->lock();
    }
    ~Scoped32() {
        if (lock_ != nullptr) lock_->unlock();
    }
    Scoped32(const Scoped32&) = delete;
    Scoped32& operator=(const Scoped32&) = delete;

private:
    SpinLock* lock_;
};

// Inlined into every draw: the word is the whole of a draw's cost.
[[gnu::always_inline]] inline uint32_t draw32() {
    SharedSource& s = shared();
    const Scoped32 lock(s);
    ++s.drawn32;
    return s.gen32.iRandomUniform();
}

[[gnu::always_inline]] inline uint64_t draw64() {
    SharedSource& s = shared();
    ScopedSpinLock lock(s.lock64);
    ++s.drawn64;
    return s.gen64.iRandomUniform();
}

// The weighted walk shared by every select: r in [1, total] falls to the
// first entry whose running sum reaches it; no choice (all 0) gives fallback.
template <typename W, typename Iter, typename Weight, typename Draw>
Iter weightedWalk(Iter begin, Iter end, Weight weightOf, Draw drawUpTo, Iter fallback) {
    W total = 0;
    for (Iter it = begin; it != end; ++it) total = static_cast<W>(total + weightOf(it));
    W r = static_cast<W>(drawUpTo(static_cast<W>(total - 1)) + 1);
    for (Iter it = begin; it != end; ++it) {
        const W w = weightOf(it);
        if (r <= w) return it;
        r = static_cast<W>(r - w);
    }
    return fallback;
}

template <typename W>
W strideWeight(const W* weights, uint32_t index, int stride) {
    W w;
    std::memcpy(&w, reinterpret_cast<const char*>(weights) + static_cast<std::ptrdiff_t>(index) * stride, sizeof(W));
    return w;
}

}  // namespace

Random::OutcomeScope::OutcomeScope() : previous_(tDraws.purpose) { tDraws.purpose = Purpose::Outcomes; }

Random::OutcomeScope::~OutcomeScope() { tDraws.purpose = previous_; }

Random::Purpose Random::purpose() { return tDraws.purpose; }

Random::WordLease::WordLease() {
    SharedSource& s = shared();
    outermost_ = tDraws.leased32 != &s;
    if (outermost_) {
        s.lock32.lock();
        tDraws.leased32 = &s;
    }
    generator_ = &s.gen32;
    source_ = &s;
}

Random::WordLease::~WordLease() {
    auto& s = *static_cast<SharedSource*>(source_);
    s.drawn32 += words_;
    if (outermost_) {
        tDraws.leased32 = nullptr;
        s.lock32.unlock();
    }
}

uint32_t Random::i32RandomUniform() { return draw32(); }

uint32_t Random::i32RandomUniform(uint32_t n) { return WordLease::scale(draw32(), n); }

uint32_t Random::i32RandomUniform(uint32_t a, uint32_t b) { return a + i32RandomUniform(b - a); }

uint32_t Random::i32RandomUniformSelect(const uint32_t* weights, uint32_t count, int stride) {
    if (count == 0 || weights == nullptr) {
        i32RandomUniform(0xFFFFFFFFU);
        return 0;
    }
    const auto chosen = weightedWalk<uint32_t>(
        uint32_t{0}, count, [&](uint32_t i) { return strideWeight(weights, i, stride); },
        [](uint32_t n) { return i32RandomUniform(n); }, uint32_t{0});
    return chosen;
}

uint32_t Random::i32RandomUniformSelect(const std::vector<uint32_t>& weights) {
    if (weights.empty()) {
        i32RandomUniform(0xFFFFFFFFU);
        return 0;
    }
    const auto it = weightedWalk<uint32_t>(
        weights.begin(), weights.end(), [](std::vector<uint32_t>::const_iterator i) { return *i; },
        [](uint32_t n) { return i32RandomUniform(n); }, weights.begin());
    return static_cast<uint32_t>(it - weights.begin());
}

std::map<int, uint32_t>::const_iterator Random::i32RandomUniformSelect(const std::map<int, uint32_t>& weights) {
    return weightedWalk<uint32_t>(
        weights.begin(), weights.end(), [](std::map<int, uint32_t>::const_iterator i) { return i->second; },
        [](uint32_t n) { return i32RandomUniform(n); }, weights.begin());
}

uint64_t Random::i64RandomUniform() { return draw64(); }

uint64_t Random::i64RandomUniform(uint64_t n) {
    const uint64_t x = draw64();
    const double d = static_cast<double>(x >> 11) * k2PowMinus53;
    const uint64_t span = n + 1U;  // wraps to 0 for 2^64 - 1
    return static_cast<uint64_t>(static_cast<double>(span) * d);
}

uint64_t Random::i64RandomUniform(uint64_t a, uint64_t b) { return a + i64RandomUniform(b - a); }

uint32_t Random::i64RandomUniformSelect(const uint64_t* weights, uint32_t count, int stride) {
    if (count == 0 || weights == nullptr) {
        i64RandomUniform(~uint64_t{0});
        return 0;
    }
    return weightedWalk<uint64_t>(
        uint32_t{0}, count, [&](uint32_t i) { return strideWeight(weights, i, stride); },
        [](uint64_t n) { return i64RandomUniform(n); }, uint32_t{0});
}

uint32_t Random::i64RandomUniformSelect(const std::vector<uint64_t>& weights) {
    if (weights.empty()) {
        i64RandomUniform(~uint64_t{0});
        return 0;
    }
    const auto it = weightedWalk<uint64_t>(
        weights.begin(), weights.end(), [](std::vector<uint64_t>::const_iterator i) { return *i; },
        [](uint64_t n) { return i64RandomUniform(n); }, weights.begin());
    return static_cast<uint32_t>(it - weights.begin());
}

std::map<int, uint64_t>::const_iterator Random::i64RandomUniformSelect(const std::map<int, uint64_t>& weights) {
    return weightedWalk<uint64_t>(
        weights.begin(), weights.end(), [](std::map<int, uint64_t>::const_iterator i) { return i->second; },
        [](uint64_t n) { return i64RandomUniform(n); }, weights.begin());
}

double Random::dRandomUniform1() { return static_cast<double>(draw64() >> 11) * (1.0 / 9007199254740991.0); }

double Random::dRandomUniform2() { return static_cast<double>(draw64() >> 11) * k2PowMinus53; }

double Random::dRandomUniform3() { return 1.0 - static_cast<double>(draw64() >> 11) * k2PowMinus53; }

double Random::dRandomUniform4() { return (static_cast<double>(draw64() >> 12) + 0.5) * (1.0 / 4503599627370496.0); }

void Random::seed(uint64_t s) {
    for (size_t p = 0; p < kPurposes; ++p) {
        SharedSource& source = sources()[p];
        {
            const Scoped32 lock(source);
            source.gen32.seed(static_cast<unsigned int>(s));
        }
        ScopedSpinLock lock(source.lock64);
        source.gen64.seed(static_cast<unsigned long long>(s));
    }
}

uint64_t Random::wordsDrawn() {
    uint64_t n = 0;
    for (size_t p = 0; p < kPurposes; ++p) {
        SharedSource& source = sources()[p];
        {
            const Scoped32 lock(source);
            n += source.drawn32;
        }
        ScopedSpinLock lock(source.lock64);
        n += source.drawn64;
    }
    return n;
}

}  // namespace kzq
