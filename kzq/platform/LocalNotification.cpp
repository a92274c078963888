#include "kzq/platform/LocalNotification.h"

#include "kzq/android/AndroidLocalNotification.h"

namespace kzq {

void LocalNotification::scheduleAndroidNotification(int64_t delaySeconds, const char* text1, const char* text2,
                                                    const char* text3, int id) {
    AndroidLocalNotification::getInstance()->scheduleNotification(delaySeconds, text1, text2, text3, id);
}

void LocalNotification::scheduleIOSNotification(int64_t delaySeconds, const char* text, const char* action, int badge,
                                                const char* sound) {
    (void)delaySeconds;
    (void)text;
    (void)action;
    (void)badge;
    (void)sound;
}

void LocalNotification::onAppDidBecomeActive() { AndroidLocalNotification::getInstance()->onAppDidBecomeActive(); }

}  // namespace kzq
