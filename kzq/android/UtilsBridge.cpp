/*
 * Reads device and app facts from static Java methods and opens links. Nothing is cached here:
 * each call asks Java again, so a caller that needs a steady value must keep it.
 */
#include "kzq/android/UtilsBridge.h"

#include "engine/JniStaticMethod.h"

namespace {

constexpr const char* kUtilsClass = "kzq/utils/Utils";
constexpr const char* kReturnsString = "()Ljava/lang/String;";

// Serves the functions that take no argument and return text; only the Java method name differs
// between them.
std::string stringOf(const char* method) {
    return engine::JniStaticMethod(kUtilsClass, method, kReturnsString).callString();
}

}  // namespace

std::string kzq_android_utils_getUDID() { return stringOf("getUDID"); }

std::string kzq_android_utils_createUUID() { return stringOf("createUUID"); }

std::string kzq_android_utils_getCurrentLanguage() { return stringOf("getCurrentLanguage"); }

std::string kzq_android_utils_getMobileISOCountryCode() { return stringOf("getMobileISOCountryCode"); }

std::string kzq_android_utils_getSimCardISOCountryCode() { return stringOf("getSimCardISOCountryCode"); }

std::string kzq_android_utils_getLocaleISOCountryCode() { return stringOf("getLocaleISOCountryCode"); }

std::string kzq_android_utils_getLocalizedAppName() { return stringOf("getLocalizedAppName"); }

int32_t kzq_android_utils_getIconId() { return engine::JniStaticMethod(kUtilsClass, "getIconId", "()I").callInt(); }

int64_t kzq_android_utils_sysUpTimeMillis() {
    // The result needs 64 bits: milliseconds pass the 32-bit limit of 2147483647 after about 24.8
    // days of up-time.
    return engine::JniStaticMethod(kUtilsClass, "sysUpTimeMillis", "()J").callLong();
}

bool kzq_android_utils_openURL(const std::string& url) {
    // false can mean that Java did not open the link or that the method was not found; the caller
    // cannot tell which.
    return engine::JniStaticMethod(kUtilsClass, "openURL", "(Ljava/lang/String;)Z").callBoolean(url);
}
