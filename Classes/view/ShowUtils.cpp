/*
 * Splits an amount into whole coins and cents, prints them behind the sign and prefix, and groups
 * the digits in the finished string, where the scan stops at the first character that is not a
 * digit.
 */
#include "view/ShowUtils.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kCentsPerCoin = 100;
constexpr size_t kTextBuffer = 256;
constexpr size_t kGroup = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ShowUtils::showCoin(long long amount, const std::string& prefix, bool forceCents, char delimiter) {
    // On the magnitude, so a negative amount reads "-1.23", never "-1.-23".
    const bool negative = amount < 0;
    // Negating after the cast to unsigned keeps the lowest long long value defined, where a plain
    // -amount would overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const uint64_t whole = magnitude / kCentsPerCoin;
    const unsigned cents = static_cast<unsigned>(magnitude % kCentsPerCoin);
    char buffer[kTextBuffer];
    const char* sign = negative ? "-" : "";
    if (forceCents || cents != 0) {
        std::snprintf(buffer, sizeof buffer, "%s%s%" PRIu64 ".%02u", sign, prefix.c_str(), whole, cents);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s%s%" PRIu64, sign, prefix.c_str(), whole);
    }
    std::string text(buffer);
    if (delimiter != 0) addDigitDelimiter(text, delimiter);
    return text;
}

void ShowUtils::addDigitDelimiter(std::string& text, char delimiter) {
    const size_t point = text.find('.');
    const size_t end = point == std::string::npos ? text.size() : point;
    size_t begin = end;
    while (begin > 0 && isDigit(text[begin - 1])) --begin;
    // Working from the right keeps the positions still to come valid: "1234567" gets its delimiter
    // at 4, then at 1, giving "1,234,567".
    for (size_t at = end; at > begin + kGroup;) {
        at -= kGroup;
        text.insert(at, 1, delimiter);
    }
}
