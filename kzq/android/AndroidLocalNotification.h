// Local notifications on Android: scheduled and cancelled through the Java
// side, with the app's icon (asked of Java once, on the first scheduling).
#pragma once

#include <cstdint>
#include <optional>

namespace kzq {

class AndroidLocalNotification {
public:
    // The process-wide instance, made on first use. Game thread only.
    static AndroidLocalNotification* getInstance();

    // Schedules notification id to fire delaySeconds from now with the three
    // texts (a null text goes as ""); nothing without the Java side.
    void scheduleNotification(int64_t delaySeconds, const char* text1, const char* text2, const char* text3, int id);
    // Cancels every scheduled notification.
    void onAppDidBecomeActive();

private:
    AndroidLocalNotification() = default;
    std::optional<int> iconId_;
};

}  // namespace kzq
