/*
 * Saves and restores the showing counts of one notification under three fixed keys.
 */
#include "logic/NotificationData.h"

#include "kzq/core/KeyedStream.h"

void NotificationData::encode(kzq::KeyedStream& stream) const {
    stream.push("totalNotifyTimes", totalNotifyTimes)
        .push("dailyNotifyTimes", dailyNotifyTimes)
        .push("lastNotifyTime", static_cast<unsigned int>(lastNotifyTime));
}

void NotificationData::decode(const kzq::KeyedStream& stream) {
    // Seeded with the present value, so the field is unchanged if pop leaves the variable alone.
    unsigned int last = lastNotifyTime;
    stream.pop("totalNotifyTimes", totalNotifyTimes)
        .pop("dailyNotifyTimes", dailyNotifyTimes)
        .pop("lastNotifyTime", last);
    lastNotifyTime = last;
}
