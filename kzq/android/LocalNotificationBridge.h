// The bridge to the app's Java class "kzq/localnotif/LocalNotification", the
// system's local notifications. Each call does nothing when the class or method
// is missing.
#pragma once

#include <cstdint>
#include <string>

// "scheduleNotification" "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V":
// notification id, icon resource id, three texts, delay in seconds.
void kzq_android_localnotif_scheduleNotification(int id, int iconId, const std::string& text1, const std::string& text2,
                                                 const std::string& text3, int64_t delaySeconds);
// "cancelAllNotifications" "()V".
void kzq_android_localnotif_cancelAllNotifications();
