/*
 * Maps one notification record to and from JSON under the same keys in both directions. Most
 * fields pass straight through; valid and the two times need conversion, because decode reads them
 * as ints.
 */
#include "logic/Notification.h"

#include "kzq/core/JsonStream.h"

// A time above the int range goes out negative: 3000000000 is pushed as -1294967296, and the cast
// back to uint32_t in decode restores it.
void Notification::encode(kzq::JsonStream& stream) const {
    stream.push("notifyId", notifyId)
        .push("valid", static_cast<signed char>(valid))
        .push("notifyPopup", notifyPopup)
        .push("maxTotalNotifyTimes", maxTotalNotifyTimes)
        .push("maxDailyNotifyTimes", maxDailyNotifyTimes)
        .push("dailyNotifyInterval", dailyNotifyInterval)
        .push("notifyDayInterval", notifyDayInterval)
        .push("notifyTiming", notifyTiming)
        .push("notifyStartTime", static_cast<int>(notifyStartTime))
        .push("notifyEndTime", static_cast<int>(notifyEndTime))
        .push("notifyAction", notifyAction)
        .push("displayTitle", displayTitle)
        .push("displayMsg", displayMsg)
        .push("displayButton", displayButton)
        .push("data", data);
}

void Notification::decode(const kzq::JsonStream& stream) {
    // These stand in for the fields that are not ints. They start at 0, so unless pop writes to
    // them the three fields end up 0, whatever they held before.
    int validNumber = 0;
    int start = 0;
    int end = 0;
    stream.pop("notifyId", notifyId)
        .pop("valid", validNumber)
        .pop("notifyPopup", notifyPopup)
        .pop("maxTotalNotifyTimes", maxTotalNotifyTimes)
        .pop("maxDailyNotifyTimes", maxDailyNotifyTimes)
        .pop("dailyNotifyInterval", dailyNotifyInterval)
        .pop("notifyDayInterval", notifyDayInterval)
        .pop("notifyTiming", notifyTiming)
        .pop("notifyStartTime", start)
        .pop("notifyEndTime", end)
        .pop("notifyAction", notifyAction)
        .pop("displayTitle", displayTitle)
        .pop("displayMsg", displayMsg)
        .pop("displayButton", displayButton)
        .pop("data", data);
    // Only the low 8 bits survive: 257 becomes 1, 256 becomes 0 and 255 becomes -1.
    valid = static_cast<int8_t>(static_cast<uint8_t>(validNumber & 0xFF));
    notifyStartTime = static_cast<uint32_t>(start);
    notifyEndTime = static_cast<uint32_t>(end);
}
