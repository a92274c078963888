// How often a notification has been shown. Part of the save record.
#pragma once

#include <cstdint>

#include "kzq/core/KeyedStreamObj.h"

class NotificationData : public kzq::KeyedStreamObj {
public:
    int totalNotifyTimes = 0;
    // Showings on the day of the last showing.
    int dailyNotifyTimes = 0;
    // Game-clock second of the last showing.
    uint32_t lastNotifyTime = 0;

    // Keys "totalNotifyTimes" (int32), "dailyNotifyTimes" (int32), "lastNotifyTime" (uint32).
    void encode(kzq::KeyedStream& stream) const override;
    void decode(const kzq::KeyedStream& stream) override;
};
