// A point in calendar time as the tuning table writes it; -1 in a part means
// "the part of the moment being tested" (see ConfigMan::getRangeTime).
#pragma once

#include "kzq/core/JsonStreamObj.h"

class DateTime : public kzq::JsonStreamObj {
public:
    int year = 0;
    // 1 to 12.
    int mon = 0;
    int mday = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    // Keys "year", "mon", "mday", "hour", "min", "sec", ints; missing ones read 0.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
