// When the game shows interstitials by itself: the game server's scheduling
// rules (location, foreground ads, delay and the table of waits).
#pragma once

#include <vector>

#include "kzq/core/JsonStreamObj.h"
#include "kzq/platform/ScheduleAdInterval.h"

namespace kzq {

class AdLogicConfig : public JsonStreamObj {
public:
    // The location whose ads are shown on a timer.
    int scheduleAdLocation = 0;
    // Show an ad at that location when the app comes back to the foreground.
    bool showAdWhenEnterForeground = false;
    // Largest delay before an ad shows, tenths of a second; 0 or less: at once.
    int maxDelayWhenShowAd = 0;
    // Row n: the wait choices after n ads; the last row serves every later count.
    std::vector<std::vector<ScheduleAdInterval>> scheduleAdIntervals;

    // Keys "scheduleAdLocation", "showAdWhenEnterForeground",
    // "maxDelayWhenShowAd", "scheduleAdIntervals" (an array of rows, each an
    // array of objects; a value that is not an array leaves the table as it was).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
