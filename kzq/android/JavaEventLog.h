// "logEvent" of an analytics service's Java class (Flurry, Facebook app
// events, AppsFlyer), shared by their bridges. Nothing is sent when the class
// or method is missing.
#pragma once

#include <map>
#include <string>

namespace kzq {

class JavaEventLog {
public:
    // "logEvent" "(Ljava/lang/String;)V".
    static void logEvent(const char* classPath, const std::string& name);
    // "logEvent" "(Ljava/lang/String;Ljava/util/Map;)V" with a new
    // "java/util/HashMap" of the parameters; an empty map sends nothing.
    static void logEvent(const char* classPath, const std::string& name,
                         const std::map<std::string, std::string>& params);
};

}  // namespace kzq
