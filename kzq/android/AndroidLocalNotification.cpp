/*
 * Passes scheduling and cancelling to the Java bridge, keeping only the icon id between calls.
 */
#include "kzq/android/AndroidLocalNotification.h"

#include <string>

#include "kzq/android/AndroidUtils.h"
#include "kzq/android/LocalNotificationBridge.h"

namespace kzq {
namespace {

// Building a std::string from a null pointer is undefined, hence the check.
std::string textOf(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

AndroidLocalNotification* AndroidLocalNotification::getInstance() {
    static AndroidLocalNotification instance;
    return &instance;
}

void AndroidLocalNotification::scheduleNotification(int64_t delaySeconds, const char* text1, const char* text2,
                                                    const char* text3, int id) {
    // An empty optional means not yet asked, so even an id of 0 is kept and not asked for again.
    if (!iconId_) iconId_ = AndroidUtils::getIconId();
    kzq_android_localnotif_scheduleNotification(id, *iconId_, textOf(text1), textOf(text2), textOf(text3),
                                                delaySeconds);
}

void AndroidLocalNotification::onAppDidBecomeActive() { kzq_android_localnotif_cancelAllNotifications(); }

}  // namespace kzq
