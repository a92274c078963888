// The bridge to the app's Java class "kzq/flurry/Flurry" (Flurry analytics).
// Each call does nothing when the class or method is missing; Flurry makes no
// callbacks.
#pragma once

#include <map>
#include <string>

// "startSession" "(Ljava/lang/String;)V": the API key.
void kzq_android_flurry_startSession(const std::string& apiKey);
// "logEvent" with the name alone, or with the parameters (nothing for an empty map).
void kzq_android_flurry_logEvent(const std::string& name);
void kzq_android_flurry_logEvent(const std::string& name, const std::map<std::string, std::string>& params);
