// One announced event of the tuning table: a title, the day of the
// announcement ("%d-%d-%d", year-month-day) and its text.
#pragma once

#include <string>

// TODO(tuning table): not built yet: becomes a JSON record with the tuning
// table's coders; until then a plain value.
struct EventConfig {
    std::string title;
    std::string date;
    std::string content;
};
