// The bridge to the app's Java class "kzq/talkingdata/TalkingData", which
// starts TalkingData; its reports go through TalkingData's native library.
// The call does nothing when the class or method is missing.
#pragma once

#include <string>

// "startSession" "(Ljava/lang/String;Ljava/lang/String;)V": the app id and the channel.
void kzq_android_talkingdata_startSession(const std::string& appId, const std::string& channel);
