// The string, random-string and calendar helpers of CommonUtils.
#include "kzq/core/CommonUtils.h"

#include <ctime>

#include "kzq/core/Random.h"

namespace kzq {
namespace {

// The POSIX locale's white space.
constexpr char kWhiteSpace[] = " \t\n\v\f\r";
constexpr char kLineEnds[] = "\n\r";
constexpr uint32_t kAnyByte = 255;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12), exact
// for every date a 64-bit time can name.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The local calendar day of t as a day number; false when t cannot be converted.
bool localDayNumber(long t, int64_t& day) {
    const time_t seconds = static_cast<time_t>(t);
    struct tm local {};
    if (::localtime_r(&seconds, &local) == nullptr) return false;
    day = daysFromCivil(int64_t{local.tm_year} + 1900, int64_t{local.tm_mon} + 1, local.tm_mday);
    return true;
}

}  // namespace

std::string& CommonUtils::ltrim(std::string& s) {
    s.erase(0, s.find_first_not_of(kWhiteSpace));
    return s;
}

std::string& CommonUtils::rtrim(std::string& s) {
    const size_t last = s.find_last_not_of(kWhiteSpace);
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

std::string& CommonUtils::trim(std::string& s) { return rtrim(ltrim(s)); }

bool CommonUtils::readLinesFromContent(const std::string& content, const std::function<bool(std::string&)>& onLine) {
    size_t start = content.find_first_not_of(kLineEnds);
    while (start != std::string::npos) {
        size_t end = content.find_first_of(kLineEnds, start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!onLine(line)) return false;
        start = content.find_first_not_of(kLineEnds, end);
    }
    return true;
}

bool CommonUtils::readLinesFromFile(const std::string& path, const std::function<bool(std::string&)>& onLine) {
    std::string content;
    if (!readFile(path, content)) return false;
    return readLinesFromContent(content, onLine);
}

void CommonUtils::splitString(const std::string& s, const std::string& delimiter, bool skipEmpty,
                              std::vector<std::string>& parts) {
    const size_t width = delimiter.size();
    size_t start = 0;
    if (width > 0 && s.size() >= width) {
        size_t found = s.find(delimiter);
        while (found != std::string::npos) {
            if (!(skipEmpty && found == start)) parts.push_back(s.substr(start, found - start));
            start = found + width;
            found = s.size() - start >= width ? s.find(delimiter, start) : std::string::npos;
        }
    }
    if (start < s.size()) parts.push_back(s.substr(start));
}

std::string& CommonUtils::randomStr(std::string& out, unsigned length, const std::string& alphabet) {
    out.assign(length, '\0');
    for (unsigned i = 0; i < length; ++i) {
        if (alphabet.empty()) {
            out[i] = static_cast<char>(Random::i32RandomUniform(kAnyByte));
        } else {
            out[i] = alphabet[Random::i32RandomUniform(static_cast<uint32_t>(alphabet.size() - 1))];
        }
    }
    return out;
}

int CommonUtils::datediff(long t1, long t2) {
    // Counting local dates, not seconds between local midnights: a day that
    // daylight saving shortens to 23 hours still counts as a whole day.
    int64_t day1 = 0;
    int64_t day2 = 0;
    if (!localDayNumber(t1, day1) || !localDayNumber(t2, day2)) return 0;
    return static_cast<int>(day1 - day2);
}

}  // namespace kzq
