/*
 * Fills a printf-style text in two passes. The first reads the conversions, checks each against
 * the kind of the argument in the same position and gives up at the first mismatch, so nothing is
 * printed from a text that is only partly acceptable. The second copies the stretches between
 * conversions and prints each conversion with snprintf from a format string rebuilt out of the
 * checked pieces; the text itself never reaches snprintf as a format.
 */
#include "kzq/core/SafeFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kzq/core/Utf8.h"

namespace kzq {

namespace {

// One conversion found in the text: where it stands and how to print it.
struct Conversion {
    // Offsets into the text: begin is the '%', end is one past the last character. In "a %5.1f b"
    // they are 2 and 7, and modifiers is "5.1".
    size_t begin = 0;
    size_t end = 0;
    std::string modifiers;  // flags, width and precision, without '%' and length
    // Stays 0 for "%%", which is how format() tells a percent sign from a conversion that uses up
    // an argument.
    char conversion = 0;
};

bool isIntegerConversion(char c) { return std::strchr("diuoxXc", c) != nullptr; }
bool isRealConversion(char c) { return std::strchr("fFeEgGaA", c) != nullptr; }

bool fits(char conversion, SafeFormat::Arg::Kind kind) {
    switch (kind) {
        case SafeFormat::Arg::Kind::Integer: return isIntegerConversion(conversion);
        case SafeFormat::Arg::Kind::Real: return isRealConversion(conversion);
        case SafeFormat::Arg::Kind::Text: return conversion == 's';
    }
    return false;
}

// Widths and precisions above this are refused, so a text cannot make the
// output (or its buffer) huge.
constexpr long kMaxWidth = 256;

size_t skipDigits(const std::string& text, size_t i) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i;
}

bool numberFits(const std::string& text, size_t begin, size_t end) {
    // Counting digits first keeps std::stol from overflowing; "999" gets through here and is then
    // refused by its value. No digits at all is fine, as in "%d" or "%.f".
    if (end - begin > 3) return false;
    return end == begin || std::stol(text.substr(begin, end - begin)) <= kMaxWidth;
}

// Reads the conversion that starts at text[at] == '%'; false when it is not one
// this formatter accepts. Sets percent for "%%".
bool readConversion(const std::string& text, size_t at, Conversion& out, bool& percent) {
    size_t i = at + 1;
    percent = false;
    if (i < text.size() && text[i] == '%') {
        percent = true;
        out.begin = at;
        out.end = i + 1;
        return true;
    }
    const size_t modifiersBegin = i;
    while (i < text.size() && std::strchr("-+ #0", text[i]) != nullptr) ++i;
    const size_t widthBegin = i;
    i = skipDigits(text, i);
    // "%1$d" names an argument by position: refused.
    if (i < text.size() && text[i] == '$' && i > widthBegin) return false;
    if (!numberFits(text, widthBegin, i)) return false;
    if (i < text.size() && text[i] == '.') {
        const size_t precisionBegin = i + 1;
        i = skipDigits(text, precisionBegin);
        if (!numberFits(text, precisionBegin, i)) return false;
    }
    const size_t modifiersEnd = i;
    // Length modifiers are read and dropped: the argument's own type decides.
    while (i < text.size() && std::strchr("hlLqjzt", text[i]) != nullptr) ++i;
    if (i >= text.size()) return false;
    const char conversion = text[i];
    // This is also where "%n", "%*d" and "%5%" end: whatever follows the modifiers must be a known
    // letter.
    if (!isIntegerConversion(conversion) && !isRealConversion(conversion) && conversion != 's') return false;
    out.begin = at;
    out.end = i + 1;
    out.modifiers = text.substr(modifiersBegin, modifiersEnd - modifiersBegin);
    out.conversion = conversion;
    return true;
}

// Splits the text into its conversions; false when it must stand as it is.
bool parse(const std::string& text, std::initializer_list<SafeFormat::Arg> args, std::vector<Conversion>& found) {
    size_t argIndex = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        Conversion conversion;
        bool percent = false;
        if (!readConversion(text, i, conversion, percent)) return false;
        if (!percent) {
            if (argIndex >= args.size()) return false;
            if (!fits(conversion.conversion, (args.begin() + argIndex)->kind())) return false;
            ++argIndex;
        }
        found.push_back(conversion);
        // end is one past the conversion and the loop adds 1, so scanning resumes exactly at end;
        // otherwise the second '%' of "%%" would be read as a new conversion.
        i = conversion.end - 1;
    }
    return true;
}

std::string printOne(const Conversion& conversion, const SafeFormat::Arg& arg) {
    std::string format = "%" + conversion.modifiers;
    // Room for the longest number allowed: the largest double under "%+.256f" takes a sign, 309
    // digits, a point and 256 decimals, 567 characters.
    char buffer[2 * kMaxWidth + 64];
    int written = 0;
    switch (arg.kind()) {
        case SafeFormat::Arg::Kind::Integer:
            if (conversion.conversion == 'c') {
                format += 'c';
                written = std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<int>(arg.integer()));
            } else {
                // integer() is a long long whatever type the caller passed, so the length must be
                // "ll": both "%d" and "%hd" in the text become "%lld".
                format += "ll";
                format += conversion.conversion;
                written = std::snprintf(buffer, sizeof buffer, format.c_str(), arg.integer());
            }
            break;
        case SafeFormat::Arg::Kind::Real:
            format += conversion.conversion;
            written = std::snprintf(buffer, sizeof buffer, format.c_str(), arg.real());
            break;
        case SafeFormat::Arg::Kind::Text: {
            format += 's';
            // Text may be longer than the buffer: measure first.
            const int needed = std::snprintf(nullptr, 0, format.c_str(), arg.text());
            if (needed <= 0) return std::string();
            std::vector<char> out(static_cast<size_t>(needed) + 1);
            std::snprintf(out.data(), out.size(), format.c_str(), arg.text());
            return std::string(out.data(), static_cast<size_t>(needed));
        }
    }
    if (written <= 0) return std::string();
    // snprintf returns the length it wanted, not what it stored, so this keeps the copy below
    // inside the buffer.
    if (static_cast<size_t>(written) >= sizeof buffer) written = static_cast<int>(sizeof buffer) - 1;
    return std::string(buffer, static_cast<size_t>(written));
}

}  // namespace

bool SafeFormat::accepts(const std::string& text, std::initializer_list<Arg> args) {
    std::vector<Conversion> found;
    return parse(text, args, found);
}

std::string SafeFormat::format(const std::string& text, std::initializer_list<Arg> args) {
    std::vector<Conversion> found;
    if (!parse(text, args, found)) return text;
    std::string out;
    size_t at = 0;
    size_t argIndex = 0;
    for (const Conversion& conversion : found) {
        out.append(text, at, conversion.begin - at);
        if (conversion.conversion == 0) {
            out += '%';
        } else {
            // parse() has already matched this index with an argument of the right kind, so it
            // stays within args.
            out += printOne(conversion, *(args.begin() + argIndex));
            ++argIndex;
        }
        at = conversion.end;
    }
    out.append(text, at, std::string::npos);
    return out;
}

std::string SafeFormat::format(const std::string& text, std::initializer_list<Arg> args, size_t bufferSize) {
    // Without this, bufferSize - 1 would wrap to the largest size_t and nothing would be cut.
    if (bufferSize == 0) return std::string();
    return Utf8::cut(format(text, args), bufferSize - 1);
}

}  // namespace kzq
