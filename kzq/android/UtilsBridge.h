// The bridge to the app's Java class "kzq/utils/Utils": device ids, language and
// country, app name and icon, up-time, links. Each function returns its fallback
// ("", false, 0) and calls nothing when the class or method is missing.
#pragma once

#include <cstdint>
#include <string>

std::string kzq_android_utils_getUDID();
// A fresh id on every call.
std::string kzq_android_utils_createUUID();
// The device's locale text, such as "zh_TW" or "en_US".
std::string kzq_android_utils_getCurrentLanguage();
std::string kzq_android_utils_getMobileISOCountryCode();
std::string kzq_android_utils_getSimCardISOCountryCode();
std::string kzq_android_utils_getLocaleISOCountryCode();
std::string kzq_android_utils_getLocalizedAppName();
// The app icon's resource id.
int32_t kzq_android_utils_getIconId();
// Milliseconds since the device booted.
int64_t kzq_android_utils_sysUpTimeMillis();
// Opens the link; true when Java did.
bool kzq_android_utils_openURL(const std::string& url);
