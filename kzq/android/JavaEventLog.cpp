/*
 * Sends named events to whichever Java class the caller passes, choosing the Java overload by
 * signature.
 */
#include "kzq/android/JavaEventLog.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"

namespace kzq {

void JavaEventLog::logEvent(const char* classPath, const std::string& name) {
    engine::JniStaticMethod(classPath, "logEvent", "(Ljava/lang/String;)V").callVoid(name);
}

void JavaEventLog::logEvent(const char* classPath, const std::string& name,
                            const std::map<std::string, std::string>& params) {
    if (params.empty()) return;
    engine::JniStaticMethod method(classPath, "logEvent", "(Ljava/lang/String;Ljava/util/Map;)V");
    if (!method) return;
    const engine::JniLocalRef<jobject> map = JniConvert::newStringMap(method.env(), params);
    // A map that could not be built completely is null, and the event is then dropped rather than
    // sent without its parameters.
    if (!map) return;
    method.callVoid(name, map.get());
}

}  // namespace kzq
