/*
 * Starts a TalkingData session by passing the app id, then the channel, to Java.
 */
#include "kzq/android/TalkingDataBridge.h"

#include "engine/JniStaticMethod.h"

void kzq_android_talkingdata_startSession(const std::string& appId, const std::string& channel) {
    engine::JniStaticMethod("kzq/talkingdata/TalkingData", "startSession", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(appId, channel);
}
