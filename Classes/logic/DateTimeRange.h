// A range of calendar time, both ends included.
#pragma once

#include "kzq/core/JsonStreamObj.h"
#include "logic/DateTime.h"

class DateTimeRange : public kzq::JsonStreamObj {
public:
    DateTime start;
    DateTime end;

    // Keys "start" and "end", each a nested DateTime object.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
