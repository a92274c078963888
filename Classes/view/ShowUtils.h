// Coin amounts (64-bit hundredths of a coin) as the text every screen, popup and
// bonus game shows: whole coins, two decimals when there are cents, digit grouping.
#pragma once

#include <string>

class ShowUtils {
public:
    // The coin text of `amount`: prefix + whole coins, then "." and two digits of cents
    // when forceCents or the cents are not 0 ("2000", "123.45", "$75", "2000.00"); a
    // negative amount puts its sign first ("-1.23", "-$0.05"). A delimiter other than 0
    // groups the whole coins by thousands ("10,000").
    static std::string showCoin(long long amount, const std::string& prefix, bool forceCents, char delimiter);
    // Inserts `delimiter` before every third digit from the right of the whole-coin
    // digits (the run of digits ending at the decimal point, or at the end without one);
    // runs of 3 digits or fewer stay as they are.
    static void addDigitDelimiter(std::string& text, char delimiter);
};
