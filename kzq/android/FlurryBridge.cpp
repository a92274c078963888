#include "kzq/android/FlurryBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JavaEventLog.h"

namespace {
constexpr const char* kFlurryClass = "kzq/flurry/Flurry";
}  // namespace

void kzq_android_flurry_startSession(const std::string& apiKey) {
    engine::JniStaticMethod(kFlurryClass, "startSession", "(Ljava/lang/String;)V").callVoid(apiKey);
}

void kzq_android_flurry_logEvent(const std::string& name) { kzq::JavaEventLog::logEvent(kFlurryClass, name); }

void kzq_android_flurry_logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    kzq::JavaEventLog::logEvent(kFlurryClass, name, params);
}
