// The one shared source of randomness: a 32-bit and a 64-bit Mersenne Twister,
// each behind its own lock held only while one word is drawn. Integer draws up
// to 32 bits use the 32-bit generator; 64-bit and floating-point draws use the
// 64-bit one. Every draw below takes exactly one word, so the sequence of draws
// is part of each caller's behaviour.
//
// The source keeps two such pairs, one per purpose: what a spin or a game
// settles (outcomes) draws from one, everything else (filler symbols, sounds,
// flights, shakes: looks) from the other. So a seeded game settles the same
// whatever its screens drew meanwhile, or whether they ran at all. A thread's
// draws are looks unless an OutcomeScope of that thread is alive.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kzq/core/MTRandom.h"

namespace kzq {

class Random {
public:
    // What the calling thread's draws decide.
    enum class Purpose { Looks = 0, Outcomes = 1 };
    // While alive, the constructing thread's draws are outcomes (scopes nest;
    // the purpose before it comes back when it ends). Game thread or any other.
    class OutcomeScope {
    public:
        OutcomeScope();
        ~OutcomeScope();
        OutcomeScope(const OutcomeScope&) = delete;
        OutcomeScope& operator=(const OutcomeScope&) = delete;

    private:
        Purpose previous_;
    };
    // The calling thread's purpose now.
    static Purpose purpose();

    // Holds the calling thread's 32-bit generator (of its purpose now) for a
    // short run of draws, so that each word of the run takes no lock: a spin
    // takes one for all its words. Meanwhile every other 32-bit draw of this
    // thread from that generator goes through it too (leases nest); other
    // threads wait, so hold one for a few microseconds and never across a
    // call that blocks. Draws give exactly what the plain operations give.
    class WordLease {
    public:
        WordLease();
        ~WordLease();
        WordLease(const WordLease&) = delete;
        WordLease& operator=(const WordLease&) = delete;

        // The next raw 32-bit word, as i32RandomUniform().
        uint32_t word() {
            ++words_;
            return generator_->iRandomUniform();
        }
        // The words to come, for a caller that maps several at once: up to
        // count of them from the pointer; take(n) then draws the first n. No
        // other draw of the lease may come between the two.
        const uint32_t* block(int& count) { return generator_->pending(count); }
        void take(int n) {
            generator_->take(n);
            words_ += static_cast<uint64_t>(n);
        }
        // Uniform in [0, n], as i32RandomUniform(n).
        uint32_t uniform(uint32_t n) { return scale(word(), n); }
        // The rule of i32RandomUniform(n) on a word u already drawn.
        static uint32_t scale(uint32_t u, uint32_t n) {
            const uint32_t span = n + 1U;  // wraps to 0 for 0xFFFFFFFF
            return static_cast<uint32_t>(static_cast<double>(span) * (static_cast<double>(u) * (1.0 / 4294967296.0)));
        }

    private:
        MTRandom<unsigned int>* generator_;
        void* source_;
        bool outermost_;
        uint64_t words_ = 0;
    };

    // The next raw 32-bit word.
    static uint32_t i32RandomUniform();
    // Uniform in [0, n], both ends included. n = 0xFFFFFFFF gives 0 (n + 1
    // wraps), which callers rely on.
    static uint32_t i32RandomUniform(uint32_t n);
    // a + i32RandomUniform(b - a), for a <= b.
    static uint32_t i32RandomUniform(uint32_t a, uint32_t b);
    // Weighted choice among count weights, stride bytes apart (4 for a plain
    // array). Empty: index 0; all weights 0: index 0.
    static uint32_t i32RandomUniformSelect(const uint32_t* weights, uint32_t count, int stride);
    static uint32_t i32RandomUniformSelect(const std::vector<uint32_t>& weights);
    // Weighted choice over the entries in ascending key order; end() for an
    // empty map.
    static std::map<int, uint32_t>::const_iterator i32RandomUniformSelect(const std::map<int, uint32_t>& weights);

    // The next raw 64-bit word.
    static uint64_t i64RandomUniform();
    // In [0, n]; above 2^53 values the draw has 53-bit granularity.
    static uint64_t i64RandomUniform(uint64_t n);
    // a + i64RandomUniform(b - a), for a <= b.
    static uint64_t i64RandomUniform(uint64_t a, uint64_t b);
    static uint32_t i64RandomUniformSelect(const uint64_t* weights, uint32_t count, int stride);
    static uint32_t i64RandomUniformSelect(const std::vector<uint64_t>& weights);
    static std::map<int, uint64_t>::const_iterator i64RandomUniformSelect(const std::map<int, uint64_t>& weights);

    // [0, 1]; [0, 1); (0, 1]; (0, 1). All from the 64-bit generator.
    static double dRandomUniform1();
    static double dRandomUniform2();
    static double dRandomUniform3();
    static double dRandomUniform4();

    // Re-seeds every shared generator with the published single-word
    // initialisation (the 32-bit ones with the low 32 bits of s), so a run can
    // be repeated exactly; both purposes start the same sequence, so a caller
    // that only ever draws for one sees what a single source would give. The
    // game itself never calls it: it keeps the entropy seeds taken at start-up.
    static void seed(uint64_t s);

    // Words drawn from every generator since the process started (for
    // benchmarks that relate a caller's cost to its draws).
    static uint64_t wordsDrawn();
};

}  // namespace kzq
