/*
 * Compares a seeded Mersenne Twister with the standard library's engines, then checks a shared
 * random source by replaying it. A fixture gives the shared source and a private reference
 * generator the same seed, and expected results are worked out from the reference's next word. The
 * two stay level only if the reference takes one step for each 32-bit look drawn, even when the
 * result is ignored. 64-bit draws and outcome draws have streams of their own and do not move it.
 * Where threads compete, the order of words is unknown, so sorted lists are compared. The last
 * test covers the conversions between time units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "kzq/core/MTRandom.h"
#include "kzq/core/Random.h"
#include "kzq/core/Time.h"

namespace {

using kzq::MTRandom;
using kzq::Random;

// Also the default seed of std::mt19937 and std::mt19937_64, so the literals below are the
// well-known check values of those engines.
constexpr uint32_t kPublishedSeed = 5489;

TEST(MTRandomTest, MatchesPublishedStreamsForSeed5489) {
    MTRandom<unsigned int> mt32;
    mt32.seed(kPublishedSeed);
    std::mt19937 reference32(kPublishedSeed);
    EXPECT_EQ(mt32.iRandomUniform(), 3499211612u);  // the published first word
    // The literal check used up word 1 of mt32, so the reference skips one word to draw level. The
    // loop then compares words 2 to 9999 and leaves the 10000th for the next literal.
    reference32.discard(1);
    for (int i = 2; i < 10000; ++i) ASSERT_EQ(mt32.iRandomUniform(), reference32()) << "word " << i;
    EXPECT_EQ(mt32.iRandomUniform(), 4123659995u);  // the published 10000th word

    MTRandom<unsigned long long> mt64;
    mt64.seed(kPublishedSeed);
    std::mt19937_64 reference64(kPublishedSeed);
    EXPECT_EQ(mt64.iRandomUniform(), 14514284786278117030ULL);
    reference64.discard(1);
    for (int i = 2; i < 10000; ++i) ASSERT_EQ(mt64.iRandomUniform(), reference64()) << "word " << i;
    EXPECT_EQ(mt64.iRandomUniform(), 9981545732273789042ULL);
}

TEST(MTRandomTest, SameSeedSameStream) {
    MTRandom<unsigned int> a, b;
    a.seed(42u);
    b.seed(42u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.iRandomUniform(), b.iRandomUniform());
}

// Both calls pass the same arguments, so a hash of the arguments alone would repeat itself. The
// result has to depend on something that changes from call to call.
TEST(MTRandomTest, FallbackHashDiffersWithinOneTick) {
    const unsigned int first = MTRandom<unsigned int>::hash(1700000000L, 1234L);
    const unsigned int second = MTRandom<unsigned int>::hash(1700000000L, 1234L);
    EXPECT_NE(first, second);
    const unsigned long long wide1 = MTRandom<unsigned long long>::hash(5L, 7L);
    const unsigned long long wide2 = MTRandom<unsigned long long>::hash(5L, 7L);
    EXPECT_NE(wide1, wide2);
}

TEST(MTRandomTest, FloatingDrawsStayInTheirIntervals) {
    MTRandom<unsigned long long> mt;
    mt.seed(7ULL);
    for (int i = 0; i < 100000; ++i) {
        // The number picks the interval: 1 is [0, 1], 2 is [0, 1), 3 is (0, 1] and 4 is (0, 1).
        // The open ends matter to callers: a logarithm cannot take 0, and scaling 1 by a count
        // gives an index one past the end.
        const double d1 = mt.dRandomUniform1();
        const double d2 = mt.dRandomUniform2();
        const double d3 = mt.dRandomUniform3();
        const double d4 = mt.dRandomUniform4();
        ASSERT_TRUE(d1 >= 0.0 && d1 <= 1.0);
        ASSERT_TRUE(d2 >= 0.0 && d2 < 1.0);
        ASSERT_TRUE(d3 > 0.0 && d3 <= 1.0);
        ASSERT_TRUE(d4 > 0.0 && d4 < 1.0);
    }
}

// A reference generator in step with the shared 32-bit one after seed(s).
class SharedRandomTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so none depends on what earlier tests drew. The cast
    // loses nothing, as the seed fits in 32 bits.
    void SetUp() override {
        Random::seed(kSeed);
        reference_.seed(static_cast<unsigned int>(kSeed));
    }
    // The draw rule i32RandomUniform(n) on the reference's next word.
    uint32_t referenceUniform(uint32_t n) {
        // Maps the word to [0, 1). The divisor is 2^32, so even the word 0xFFFFFFFF stays below 1.
        const double u = reference_.iRandomUniform() * (1.0 / 4294967296.0);
        // The sum is taken in 32 bits. For n = 999 the factor is 1000 and the result runs from 0
        // to 999. For n = 0xFFFFFFFF the factor wraps to 0, so the result is 0 whatever the word.
        return static_cast<uint32_t>(static_cast<double>(static_cast<uint32_t>(n + 1U)) * u);
    }
    // The weighted-select rule on the reference's next word.
    uint32_t referenceSelect(const std::vector<uint32_t>& weights) {
        uint32_t total = 0;
        for (uint32_t w : weights) total += w;
        // Gives 1 to total. With weights {3, 1}, r from 1 to 3 chooses index 0, while 4 drops to 1
        // after the subtraction and chooses index 1. A total of 0 wraps: the limit becomes
        // 0xFFFFFFFF, its draw is 0, and r is 1.
        uint32_t r = referenceUniform(total - 1U) + 1U;
        for (size_t i = 0; i < weights.size(); ++i) {
            // r is at least 1 at each step, so a weight of 0 is never chosen, not even at the
            // front of the table.
            if (r <= weights[i]) return static_cast<uint32_t>(i);
            r -= weights[i];
        }
        // Reached with an empty table or with weights that are all 0, where r stays 1. A word has
        // been used all the same.
        return 0;
    }

    static constexpr uint64_t kSeed = 20261226;
    MTRandom<unsigned int> reference_;
};

TEST_F(SharedRandomTest, EveryDrawTakesExactlyOneWord) {
    // Only the difference counts, so earlier draws in the process do not matter.
    const uint64_t before = Random::wordsDrawn();
    EXPECT_EQ(Random::i32RandomUniform(0), 0u);
    EXPECT_EQ(Random::i32RandomUniform(0xFFFFFFFFu), 0u);
    EXPECT_EQ(Random::i32RandomUniform(7, 7), 7u);
    // These tables leave nothing to choose, yet each call takes a word: how far the stream moves
    // depends on the number of calls, not on the weights.
    Random::i32RandomUniformSelect(std::vector<uint32_t>{});
    Random::i32RandomUniformSelect(std::map<int, uint32_t>{});
    Random::i32RandomUniformSelect(std::vector<uint32_t>{0, 0, 0});
    EXPECT_EQ(Random::wordsDrawn() - before, 6u);
    // Six steps for six draws. Had one of them taken no word, or two, the next comparison would
    // fail.
    for (int i = 0; i < 6; ++i) reference_.iRandomUniform();
    EXPECT_EQ(Random::i32RandomUniform(), reference_.iRandomUniform());
}

TEST_F(SharedRandomTest, UniformDrawFollowsTheScalingRule) {
    // 0xFFFFFFFE is the largest limit that still scales, with a factor of 0xFFFFFFFF. One more
    // would wrap the factor to 0.
    const uint32_t limits[] = {1, 9, 999, 0x7FFFFFFF, 0xFFFFFFFE};
    for (uint32_t n : limits) {
        for (int i = 0; i < 200; ++i) {
            const uint32_t got = Random::i32RandomUniform(n);
            ASSERT_EQ(got, referenceUniform(n)) << "n " << n;
            ASSERT_LE(got, n);
        }
    }
}

TEST_F(SharedRandomTest, UniformDrawCoversEachValueEvenly) {
    int counts[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t v = Random::i32RandomUniform(9);
        ASSERT_LT(v, 10u);
        ++counts[v];
    }
    // Each value is expected 10000 times, give or take 1000. The standard deviation is about 95
    // and the seed is fixed, so a failure points to a changed draw rule, not to chance.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 10.0, kDraws / 100.0);
}

TEST_F(SharedRandomTest, WeightedSelectFollowsTheRunningSum) {
    // In {5, 0, 5}, r from 1 to 5 gives index 0 and 6 to 10 gives index 2, so index 1 never comes
    // up. The empty table must give 0 and still use a word, or the following draws would fall out
    // of step.
    const std::vector<std::vector<uint32_t>> tables = {{3, 1}, {0, 0, 5}, {0, 0, 0}, {1}, {5, 0, 5}, {}};
    for (const auto& weights : tables) {
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(Random::i32RandomUniformSelect(weights), referenceSelect(weights))
                << "table size " << weights.size();
        }
    }
    // Starts the shared stream again but leaves reference_ where it is, so the checks from here on
    // use fixed results instead of the reference.
    Random::seed(kSeed);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::i32RandomUniformSelect(std::vector<uint32_t>{0, 0, 5}), 2u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::i32RandomUniformSelect(std::vector<uint32_t>{0, 0, 0}), 0u);
    int zeros = 0;
    for (int i = 0; i < 40000; ++i) zeros += Random::i32RandomUniformSelect(std::vector<uint32_t>{3, 1}) == 0 ? 1 : 0;
    // Weight 3 out of 4 makes 30000 of 40000 draws. The margin is about seven standard deviations.
    EXPECT_NEAR(zeros, 30000, 600);
}

TEST_F(SharedRandomTest, MapSelectReturnsThePositionOfTheChoice) {
    const std::map<int, uint32_t> empty;
    // The map overload returns an iterator, so an empty map gives end(), which must not be
    // dereferenced.
    EXPECT_EQ(Random::i32RandomUniformSelect(empty), empty.end());
    const std::map<int, uint32_t> weights = {{4, 0}, {9, 2}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::i32RandomUniformSelect(weights)->first, 9);
    const std::map<int, uint32_t> zeros = {{4, 0}, {9, 0}};
    // When all weights are 0 the first entry is chosen, matching index 0 for a vector.
    EXPECT_EQ(Random::i32RandomUniformSelect(zeros)->first, 4);
}

TEST_F(SharedRandomTest, StrideSelectReadsOneFieldOfRecords) {
    struct Record {
        uint32_t weight;
        uint32_t other1;
        uint32_t other2;
    };
    static_assert(sizeof(Record) == 12, "records are 12 bytes apart");
    const Record records[3] = {{0, 99, 99}, {0, 99, 99}, {4, 99, 99}};
    // Steps of 12 bytes read the weights 0, 0 and 4 and give index 2. Steps of 4 bytes would read
    // 0, 99 and 99 from the first record and could give index 1.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::i32RandomUniformSelect(&records[0].weight, 3, 12), 2u);
    const uint64_t wide[3] = {0, 7, 0};
    EXPECT_EQ(Random::i64RandomUniformSelect(wide, 3, 8), 1u);
    // With a count of 0 the null pointer must not be read. The result 0 then names no entry, so a
    // caller has to check the count itself.
    EXPECT_EQ(Random::i64RandomUniformSelect(static_cast<const uint64_t*>(nullptr), 0, 8), 0u);
}

TEST_F(SharedRandomTest, SixtyFourBitDrawsAndRanges) {
    EXPECT_EQ(Random::i64RandomUniform(~uint64_t{0}), 0u);
    EXPECT_EQ(Random::i64RandomUniform(0), 0u);
    for (int i = 0; i < 1000; ++i) {
        // Both ends belong to the range, which makes 101 possible values.
        const uint64_t v = Random::i64RandomUniform(uint64_t{100}, uint64_t{200});
        ASSERT_GE(v, 100u);
        ASSERT_LE(v, 200u);
        const double d = Random::dRandomUniform4();
        ASSERT_TRUE(d > 0.0 && d < 1.0);
    }
    const std::map<int, uint64_t> weights = {{1, 0}, {2, 0}, {3, 9}};
    EXPECT_EQ(Random::i64RandomUniformSelect(weights)->first, 3);
}

// Threads drawing at once share out the seeded streams: every word of each
// generator is handed out exactly once, none is lost or given twice.
TEST_F(SharedRandomTest, ConcurrentDrawsShareOutEachStreamExactlyOnce) {
    constexpr int kThreads = 4;
    constexpr int kWordsEach = 5000;  // several regenerations of both generators
    MTRandom<unsigned long long> reference64;
    reference64.seed(static_cast<unsigned long long>(kSeed));
    const uint64_t before = Random::wordsDrawn();
    // Sized before the threads start, and each thread appends only to its own inner vector, so the
    // results need no lock.
    std::vector<std::vector<uint32_t>> narrow(kThreads);
    std::vector<std::vector<uint64_t>> wide(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWordsEach; ++i) {
                narrow[static_cast<size_t>(t)].push_back(Random::i32RandomUniform());
                wide[static_cast<size_t>(t)].push_back(Random::i64RandomUniform());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // One counter covers both widths: 2 * 4 * 5000 is 40000 words.
    EXPECT_EQ(Random::wordsDrawn() - before, 2u * kThreads * kWordsEach);

    std::vector<uint32_t> drawn32, expected32;
    std::vector<uint64_t> drawn64, expected64;
    for (int t = 0; t < kThreads; ++t) {
        drawn32.insert(drawn32.end(), narrow[static_cast<size_t>(t)].begin(), narrow[static_cast<size_t>(t)].end());
        drawn64.insert(drawn64.end(), wide[static_cast<size_t>(t)].begin(), wide[static_cast<size_t>(t)].end());
    }
    for (int i = 0; i < kThreads * kWordsEach; ++i) {
        expected32.push_back(reference_.iRandomUniform());
        expected64.push_back(reference64.iRandomUniform());
    }
    // Which thread got which word is left to chance, so both sides are sorted. A word lost or
    // handed out twice would make the lists differ.
    std::sort(drawn32.begin(), drawn32.end());
    std::sort(expected32.begin(), expected32.end());
    std::sort(drawn64.begin(), drawn64.end());
    std::sort(expected64.begin(), expected64.end());
    EXPECT_EQ(drawn32, expected32);
    EXPECT_EQ(drawn64, expected64);
}

// A lease hands out the same words as the plain draws, lets this thread's
// plain draws through meanwhile (nested, without waiting for itself), counts
// its words, and keeps each purpose's generator apart.
TEST_F(SharedRandomTest, LeaseDrawsTheSameWordsAsThePlainDraws) {
    const uint64_t before = Random::wordsDrawn();
    {
        Random::WordLease lease;
        EXPECT_EQ(lease.word(), reference_.iRandomUniform());
        EXPECT_EQ(lease.uniform(999), referenceUniform(999));
        EXPECT_EQ(Random::i32RandomUniform(9), referenceUniform(9));
        EXPECT_EQ(Random::i32RandomUniformSelect(std::vector<uint32_t>{3, 1, 4}), referenceSelect({3, 1, 4}));
        {
            Random::WordLease nested;
            EXPECT_EQ(nested.uniform(0xFFFFFFFFu), 0u);
            // The nested draw gives 0 for any word but still takes one, so the reference is moved
            // on by hand.
            reference_.iRandomUniform();
        }
        EXPECT_EQ(lease.word(), reference_.iRandomUniform());
        {
            // The other purpose has its own generator and lock.
            const Random::OutcomeScope outcome;
            Random::WordLease outcomes;
            MTRandom<unsigned int> fresh;
            // Six words have gone to looks by now, yet the first outcome word is the first of the
            // seeded sequence: the two purposes keep separate positions.
            fresh.seed(static_cast<unsigned int>(kSeed));
            EXPECT_EQ(outcomes.word(), fresh.iRandomUniform());
        }
        for (int i = 0; i < 2 * MTRandom<unsigned int>::N; ++i) ASSERT_EQ(lease.word(), reference_.iRandomUniform());
    }
    // The 7 are three words from the outer lease, two plain draws, one nested and one outcome.
    // Outcome words are counted too.
    EXPECT_EQ(Random::wordsDrawn() - before, 7u + 2u * MTRandom<unsigned int>::N);
    EXPECT_EQ(Random::i32RandomUniform(), reference_.iRandomUniform());
    // The largest word must not round up to 1000: 1000 * 0xFFFFFFFF / 2^32 is just below it and is
    // cut to 999.
    EXPECT_EQ(Random::WordLease::scale(0xFFFFFFFFu, 999), 999u);
    EXPECT_EQ(Random::WordLease::scale(0xFFFFFFFFu, 0xFFFFFFFFu), 0u);
}

// Threads drawing runs through leases and single words at once still share
// out the stream exactly once, and each lease's run is unbroken.
TEST_F(SharedRandomTest, LeasesAndPlainDrawsFromSeveralThreadsShareTheStream) {
    constexpr int kThreads = 4;
    constexpr int kRuns = 400;
    constexpr int kRunLength = 7;
    std::vector<std::vector<uint32_t>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<uint32_t>& mine = drawn[static_cast<size_t>(t)];
            for (int run = 0; run < kRuns; ++run) {
                // Runs alternate, and odd threads begin with a plain run, so leases and single
                // draws compete from the start.
                if ((run + t) % 2 == 0) {
                    Random::WordLease lease;
                    for (int i = 0; i < kRunLength; ++i) mine.push_back(lease.word());
                } else {
                    for (int i = 0; i < kRunLength; ++i) mine.push_back(Random::i32RandomUniform());
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<uint32_t> expected;
    for (int i = 0; i < kThreads * kRuns * kRunLength; ++i) expected.push_back(reference_.iRandomUniform());
    // Each leased run is a stretch of the stream.
    std::map<uint32_t, size_t> position;
    // Relies on the 11200 expected words being distinct, since a repeated value would keep only
    // its last index.
    for (size_t i = 0; i < expected.size(); ++i) position[expected[i]] = i;
    for (int t = 0; t < kThreads; ++t) {
        const std::vector<uint32_t>& mine = drawn[static_cast<size_t>(t)];
        for (int run = 0; run < kRuns; ++run) {
            // Must match the condition used when drawing. Other threads may draw in the middle of
            // a plain run, so only leased runs have to be unbroken.
            if ((run + t) % 2 != 0) continue;
            const size_t first = position[mine[static_cast<size_t>(run * kRunLength)]];
            for (int i = 1; i < kRunLength; ++i) {
                ASSERT_EQ(position[mine[static_cast<size_t>(run * kRunLength + i)]], first + static_cast<size_t>(i));
            }
        }
    }
    std::vector<uint32_t> all;
    for (const auto& mine : drawn) all.insert(all.end(), mine.begin(), mine.end());
    // Sorting has to wait until here, because the positions above were taken from the stream order
    // of expected.
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

// Outcomes come from their own words: the looks drawn between two outcome
// draws (on this thread or another) change nothing of what the outcomes get.
TEST_F(SharedRandomTest, OutcomesDrawTheSameWhateverLooksDrewBetween) {
    const auto outcomes = [](int looksBetween) {
        Random::seed(kSeed);
        std::vector<uint64_t> drawn;
        for (int round = 0; round < 50; ++round) {
            // Draws 0 to 6 looks, varying by round: with looksBetween = 3, round 5 gives 15 % 7 =
            // 1.
            for (int i = 0; i < looksBetween * round % 7; ++i) Random::dRandomUniform1();
            std::thread other([looksBetween] {
                for (int i = 0; i < looksBetween; ++i) Random::i32RandomUniform(3);
            });
            // Joined before the outcome draws, so the other thread's looks really fall between two
            // outcomes.
            other.join();
            // Ends with each round, so the draws at the top of the next round count as looks
            // again.
            const Random::OutcomeScope outcome;
            drawn.push_back(Random::i32RandomUniform(999));
            drawn.push_back(Random::i64RandomUniform());
        }
        return drawn;
    };
    const std::vector<uint64_t> alone = outcomes(0);
    EXPECT_EQ(outcomes(3), alone);
    EXPECT_EQ(outcomes(40), alone);
    // Alone, outcomes read what a single source seeded the same would give.
    EXPECT_EQ(alone[0], referenceUniform(999));
}

TEST_F(SharedRandomTest, ScopesNestPerThreadAndBothPurposesStartTheSeededSequence) {
    EXPECT_EQ(Random::purpose(), Random::Purpose::Looks);
    const uint32_t firstLook = Random::i32RandomUniform();
    {
        const Random::OutcomeScope outer;
        EXPECT_EQ(Random::purpose(), Random::Purpose::Outcomes);
        {
            const Random::OutcomeScope inner;
            // The purpose belongs to the thread: a new thread starts with looks although its
            // creator is inside two scopes.
            std::thread([] { EXPECT_EQ(Random::purpose(), Random::Purpose::Looks); }).join();
        }
        // Leaving the inner scope brings back the purpose of the outer one, not the default.
        EXPECT_EQ(Random::purpose(), Random::Purpose::Outcomes);
        EXPECT_EQ(Random::i32RandomUniform(), firstLook);
    }
    EXPECT_EQ(Random::purpose(), Random::Purpose::Looks);
    // Accounts for firstLook alone. The outcome draw did not move the looks stream, so one step is
    // enough.
    reference_.iRandomUniform();
    EXPECT_EQ(Random::i32RandomUniform(), reference_.iRandomUniform());
}

TEST(TimeTest, MillisecondsTruncateMicroseconds) {
    // 12 s make 12000 ms, and 999999 us are cut to 999 ms. Rounding would give 13000.
    EXPECT_EQ(kzq::Time::toMilliSeconds(12, 999999), 12999);
    const int64_t seconds = kzq::Time::getTimeInSeconds();
    const int64_t millis = kzq::Time::getTimeInMilliSeconds();
    EXPECT_GE(millis / 1000, seconds);
    // The clock is read twice, and a second may begin between the two readings.
    EXPECT_LE(millis / 1000 - seconds, 1);
    EXPECT_GT(kzq::Time::getTimeInMicroSeconds(), millis * 1000 - 1);
}

}  // namespace
