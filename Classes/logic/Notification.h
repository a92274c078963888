// One in-game notification or offer as the tuning table carries it.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/JsonStreamObj.h"

// When a notification may show (bits of notifyTiming).
enum NotificationTiming {
    kNotificationTimingLaunch = 1,
    kNotificationTimingActive = 2,
};

// What a notification's button does.
enum NotifyAction {
    kNotifyActionOpenShop = 1,
    kNotifyActionOpenAppLink = 2,
};

class Notification : public kzq::JsonStreamObj {
public:
    int notifyId = 0;
    // 0 withdraws the notification.
    int8_t valid = 0;
    int notifyPopup = 0;
    // Limits; 0 for none.
    int maxTotalNotifyTimes = 0;
    int maxDailyNotifyTimes = 0;
    // Least seconds between two showings on one day; 0 for none.
    int dailyNotifyInterval = 0;
    // Least calendar days between showings; 0 for none.
    int notifyDayInterval = 0;
    // Bits of NotificationTiming.
    int notifyTiming = 0;
    // Server-clock seconds bounding when it may show; 0 for no bound.
    uint32_t notifyStartTime = 0;
    uint32_t notifyEndTime = 0;
    // A NotifyAction.
    int notifyAction = 0;
    std::string displayTitle;
    std::string displayMsg;
    // Localization key of the button text.
    std::string displayButton;
    std::string data;

    // Keys in field order. Every number is read as a signed 32-bit integer
    // ("valid" keeps its low 8 bits; the two times are stored unsigned).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
