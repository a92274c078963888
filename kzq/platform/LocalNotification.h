// Local notifications: reminders the system shows while the game is not running.
#pragma once

#include <cstdint>

namespace kzq {

class LocalNotification {
public:
    // Schedules notification id to fire delaySeconds from now with the three
    // texts (title, ticker, message on Android); a second schedule of an id
    // replaces the first. Nothing without the Java side.
    static void scheduleAndroidNotification(int64_t delaySeconds, const char* text1, const char* text2,
                                            const char* text3, int id);
    // The other platform's form: does nothing on Android.
    static void scheduleIOSNotification(int64_t delaySeconds, const char* text, const char* action, int badge,
                                        const char* sound);
    // The app became active: every scheduled notification is cancelled.
    static void onAppDidBecomeActive();
};

}  // namespace kzq
