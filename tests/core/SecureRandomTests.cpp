// Text from the system's entropy: its length and characters, the alphabets it
// refuses, and that it does not follow the shared seeded source.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kzq/core/Random.h"
#include "kzq/core/SecureRandom.h"

namespace {

using kzq::SecureRandom;

TEST(SecureRandom, DrawsTheLengthAskedFromTheAlphabetAndRefusesBadAlphabets) {
    struct Case {
        size_t length;
        std::string alphabet;
        size_t expected;
    };
    const Case cases[] = {
        {16, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 16},
        {1000, "01", 1000},  // more characters than one pool of bytes
        {5, "x", 5},         //
        {0, "ab", 0},        //
        {8, "", 0},          // nothing to draw from
        {8, std::string(257, 'a'), 0},
    };
    for (const Case& c : cases) {
        const std::string text = SecureRandom::randomStr(c.length, c.alphabet);
        EXPECT_EQ(text.size(), c.expected) << c.alphabet.size();
        EXPECT_EQ(text.find_first_not_of(c.alphabet), std::string::npos);
    }
    EXPECT_EQ(SecureRandom::randomStr(5, "x"), "xxxxx");
    // Every character of a small alphabet turns up in a long draw.
    const std::string digits = SecureRandom::randomStr(2000, "0123456789");
    EXPECT_EQ(std::set<char>(digits.begin(), digits.end()).size(), 10u);
}

TEST(SecureRandom, NoSeedOfTheSharedSourceRepeatsIt) {
    kzq::Random::seed(42);
    const std::string first = SecureRandom::randomStr(16, "abcdefghijklmnopqrstuvwxyz");
    kzq::Random::seed(42);
    const std::string second = SecureRandom::randomStr(16, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_NE(first, second);
}

}  // namespace
