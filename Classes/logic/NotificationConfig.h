// One notification as NotificationMan keeps it: the tuning record without its
// "valid" flag (which decides whether it is kept at all).
#pragma once

#include <cstdint>
#include <string>

class Notification;

struct NotificationConfig {
    // Id 0 is shown only to players who never bought coins.
    int notifyId = 0;
    // 1: the offer popup; other values show nothing.
    int notifyPopup = 0;
    // 0 or below: no limit.
    int maxTotalNotifyTimes = 0;
    int maxDailyNotifyTimes = 0;
    // Least seconds between two showings on one day; 0 or below: none.
    int dailyNotifyInterval = 0;
    // Least calendar days between two showings; 0 or below: none.
    int notifyDayInterval = 0;
    // Bits of NotificationTiming.
    int notifyTiming = 0;
    // Game-clock seconds; 0: no start / no end (the end is inclusive).
    uint32_t notifyStartTime = 0;
    uint32_t notifyEndTime = 0;
    // A NotifyAction.
    int notifyAction = 0;
    std::string displayTitle;
    std::string displayMsg;
    std::string displayButton;
    std::string data;

    // Every field but "valid" from the tuning record.
    static NotificationConfig from(const Notification& record);
};
