// One announced event of the tuning table: a title, the day of the
// announcement ("%d-%d-%d", year-month-day) and its text.
#pragma once

#include <string>
#include <utility>

#include "kzq/core/JsonStreamObj.h"

class EventConfig : public kzq::JsonStreamObj {
public:
    EventConfig() = default;
    EventConfig(std::string title, std::string date, std::string content)
        : title(std::move(title)), date(std::move(date)), content(std::move(content)) {}

    std::string title;
    std::string date;
    std::string content;

    // Keys "title", "date", "content", strings; missing ones read empty.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
