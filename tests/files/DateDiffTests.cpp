#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "kzq/core/CommonUtils.h"

namespace {

using kzq::CommonUtils;

// Runs the test body in another time zone and restores the one it found.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        const char* now = std::getenv("TZ");
        hadZone_ = now != nullptr;
        if (hadZone_) previous_ = now;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (hadZone_) {
            ::setenv("TZ", previous_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    bool hadZone_ = false;
    std::string previous_;
};

// Seconds since the epoch of a local wall-clock time in the current zone.
long localTime(int year, int month, int day, int hour, int minute) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<long>(std::mktime(&t));
}

struct Case {
    int y1, m1, d1, h1, min1;
    int y2, m2, d2, h2, min2;
    int days;
};

void expectDays(const Case& c) {
    const long t1 = localTime(c.y1, c.m1, c.d1, c.h1, c.min1);
    const long t2 = localTime(c.y2, c.m2, c.d2, c.h2, c.min2);
    EXPECT_EQ(CommonUtils::datediff(t1, t2), c.days)
        << c.y1 << "-" << c.m1 << "-" << c.d1 << " " << c.h1 << ":" << c.min1 << " vs " << c.y2 << "-" << c.m2 << "-"
        << c.d2 << " " << c.h2 << ":" << c.min2;
    EXPECT_EQ(CommonUtils::datediff(t2, t1), -c.days);
}

TEST(DateDiffTest, CountsCalendarDaysInUtc) {
    const Case cases[] = {
        {2024, 5, 2, 0, 1, 2024, 5, 1, 23, 59, 1},   // two minutes apart, two days
        {2024, 5, 1, 23, 59, 2024, 5, 1, 0, 0, 0},   // same day
        {2024, 3, 1, 12, 0, 2024, 2, 28, 12, 0, 2},  // leap day between
        {2025, 1, 1, 0, 0, 2024, 1, 1, 0, 0, 366},  {2000, 1, 1, 0, 0, 1970, 1, 1, 0, 0, 10957},
    };
    for (const Case& c : cases) expectDays(c);
}

TEST(DateDiffTest, DaylightSavingNeverMergesOrSplitsDays) {
    {
        ZoneScope zone("Europe/Berlin");
        ASSERT_NE(localTime(2024, 7, 1, 12, 0) - localTime(2024, 1, 1, 12, 0), 182L * 86400)
            << "Europe/Berlin is not installed (tzdata): the zone has no summer time here";
        const Case cases[] = {
            // 31 March 2024 lasts 23 hours, 27 October 2024 25 hours.
            {2024, 4, 1, 0, 30, 2024, 3, 31, 0, 30, 1},    {2024, 4, 1, 0, 1, 2024, 3, 30, 23, 59, 2},
            {2024, 3, 31, 23, 59, 2024, 3, 31, 0, 0, 0},   {2024, 10, 28, 0, 0, 2024, 10, 27, 0, 0, 1},
            {2024, 10, 27, 23, 59, 2024, 10, 27, 0, 1, 0}, {2024, 10, 28, 0, 1, 2024, 10, 26, 23, 59, 2},
            {2024, 12, 1, 0, 0, 2024, 3, 1, 0, 0, 275},
        };
        for (const Case& c : cases) expectDays(c);
    }
    {
        // Summer time here began at midnight: 4 November 2018 had no 00:00.
        ZoneScope zone("America/Sao_Paulo");
        const Case cases[] = {
            {2018, 11, 4, 1, 0, 2018, 11, 3, 0, 0, 1},
            {2018, 11, 5, 0, 0, 2018, 11, 3, 23, 59, 2},
        };
        for (const Case& c : cases) expectDays(c);
    }
}

}  // namespace
