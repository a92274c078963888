/*
 * Turns a tuning record into the form the manager stores, copying field by field. A field added to
 * both types must be added here too, or it keeps its default. The valid flag is dropped, so it has
 * to be examined on the record itself.
 */
#include "logic/NotificationConfig.h"

#include "logic/Notification.h"

NotificationConfig NotificationConfig::from(const Notification& record) {
    NotificationConfig config;
    config.notifyId = record.notifyId;
    config.notifyPopup = record.notifyPopup;
    config.maxTotalNotifyTimes = record.maxTotalNotifyTimes;
    config.maxDailyNotifyTimes = record.maxDailyNotifyTimes;
    config.dailyNotifyInterval = record.dailyNotifyInterval;
    config.notifyDayInterval = record.notifyDayInterval;
    config.notifyTiming = record.notifyTiming;
    config.notifyStartTime = record.notifyStartTime;
    config.notifyEndTime = record.notifyEndTime;
    config.notifyAction = record.notifyAction;
    config.displayTitle = record.displayTitle;
    config.displayMsg = record.displayMsg;
    config.displayButton = record.displayButton;
    config.data = record.data;
    return config;
}
