// In-game notifications and offers: which to show at launch within their date
// windows and limits, the count of each showing (saved with the player's
// record), and the coin shop's discount. Game thread only.
#pragma once

#include <map>

#include "logic/NotificationConfig.h"
#include "logic/NotificationData.h"

namespace engine {
class Node;
}

class Notification;

class NotificationMan {
public:
    // The process-wide instance, made on first use.
    static NotificationMan* getInstance();

    NotificationMan(const NotificationMan&) = delete;
    NotificationMan& operator=(const NotificationMan&) = delete;

    // Stores or replaces the config of the record's id.
    void addNotificationConfig(const Notification& record);
    // Removes the config and the counts of an id.
    void removeNotification(int notifyId);
    // checkNotify at launch / on becoming active.
    void notifyOnLaunch(engine::Node* parent);
    void notifyOnActive(engine::Node* parent);
    // Shows (and counts) every notification due for the timing bits, on parent
    // or the running scene when null. Nothing before the server time is known.
    void checkNotify(int timing, engine::Node* parent);
    // Whether the notification is in effect now for this player.
    bool checkEffective(const NotificationConfig& config) const;
    // Shows the offer popup of a config whose notifyPopup is 1; nothing otherwise.
    void doNotify(const NotificationConfig& config, engine::Node* parent);
    // Carries out the config's action: the coin shop or the app's store page.
    void performAction(const NotificationConfig& config);
    // The shop discount from the notifications in effect (100 when none).
    // Nothing before the server time is known.
    void checkDiscount();
    // Counts back to a new player's.
    void resetProgress();

    // Configs by id.
    std::map<int, NotificationConfig> notificationConfigs;
    // Counts by id; saved as "notification".
    std::map<int, NotificationData> notificationDatas;
    // The discount percent; 0 until the first checkDiscount.
    int discountPercent = 0;
    // The config that set it; null when none.
    const NotificationConfig* discountConfig = nullptr;

private:
    NotificationMan() = default;
};
