/*
 * Forwards scheduling and cancelling of local notifications to static Java methods, with one
 * lookup by name and descriptor per call and no state kept here.
 */
#include "kzq/android/LocalNotificationBridge.h"

#include "engine/JniStaticMethod.h"

namespace {
constexpr const char* kLocalNotificationClass = "kzq/localnotif/LocalNotification";
}  // namespace

void kzq_android_localnotif_scheduleNotification(int id, int iconId, const std::string& text1, const std::string& text2,
                                                 const std::string& text3, int64_t delaySeconds) {
    // The descriptor's final J is a 64-bit long. int64_t is long on 64-bit Android and long long
    // on 32-bit, so the cast gives callVoid one type on both.
    engine::JniStaticMethod(kLocalNotificationClass, "scheduleNotification",
                            "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V")
        .callVoid(id, iconId, text1, text2, text3, static_cast<long long>(delaySeconds));
}

void kzq_android_localnotif_cancelAllNotifications() {
    engine::JniStaticMethod(kLocalNotificationClass, "cancelAllNotifications", "()V").callVoid();
}
