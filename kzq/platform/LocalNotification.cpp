#include "kzq/platform/LocalNotification.h"

namespace kzq {

void LocalNotification::scheduleAndroidNotification(int64_t delaySeconds, const char* text1, const char* text2,
                                                    const char* text3, int id) {
    (void)delaySeconds;
    (void)text1;
    (void)text2;
    (void)text3;
    (void)id;
    // TODO(platform services): not built yet; schedules through the Android
    // notification bridge.
}

void LocalNotification::onAppDidBecomeActive() {
    // TODO(platform services): not built yet; cancels through the Android
    // notification bridge.
}

}  // namespace kzq
