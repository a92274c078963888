/*
 * Asks static methods of one Java class about storage, with a shared helper for each plain return
 * type. Only the asset lookup handles a Java object itself, because its answer is an array that
 * must be checked and copied. Each call builds its own method object, and no result is cached
 * here, so a later call asks Java again.
 */
#include "kzq/android/IOBridge.h"

#include "engine/JniStaticMethod.h"

namespace {

constexpr const char* kIOClass = "kzq/utils/IO";
constexpr const char* kReturnsString = "()Ljava/lang/String;";
constexpr const char* kReturnsBoolean = "()Z";
constexpr const char* kReturnsLong = "()J";
constexpr jsize kRangeLength = 2;

// The name must belong to a static Java method without arguments that returns String; the
// signature is part of the lookup, so another return type counts as missing.
std::string stringOf(const char* method) {
    return engine::JniStaticMethod(kIOClass, method, kReturnsString).callString();
}

bool booleanOf(const char* method) { return engine::JniStaticMethod(kIOClass, method, kReturnsBoolean).callBoolean(); }

int64_t longOf(const char* method) { return engine::JniStaticMethod(kIOClass, method, kReturnsLong).callLong(); }

}  // namespace

std::string kzq_android_getInternalFilesDir() { return stringOf("getInternalFilesDir"); }

std::string kzq_android_getInternalCacheDir() { return stringOf("getInternalCacheDir"); }

bool kzq_android_isExternalReadable() { return booleanOf("isExternalReadable"); }

bool kzq_android_isExternalWritable() { return booleanOf("isExternalWritable"); }

std::string kzq_android_getExternalFilesDir() { return stringOf("getExternalFilesDir"); }

std::string kzq_android_getExternalCacheDir() { return stringOf("getExternalCacheDir"); }

std::string kzq_android_getExternalStorageDir() { return stringOf("getExternalStorageDir"); }

int64_t kzq_android_getInternalTotalSpace() { return longOf("getInternalTotalSpace"); }

int64_t kzq_android_getInternalFreeSpace() { return longOf("getInternalFreeSpace"); }

int64_t kzq_android_getExternalTotalSpace() { return longOf("getExternalTotalSpace"); }

int64_t kzq_android_getExternalFreeSpace() { return longOf("getExternalFreeSpace"); }

bool kzq_android_rmdir(const std::string& path) {
    return engine::JniStaticMethod(kIOClass, "rmdir", "(Ljava/lang/String;)Z").callBoolean(path);
}

bool kzq_android_getAssetStartOffsetSize(const std::string& name, int64_t& start, int64_t& size) {
    // "[J" is a Java long[], which is what makes the cast to jlongArray below valid.
    engine::JniStaticMethod method(kIOClass, "getAssetStartOffsetSize", "(Ljava/lang/String;)[J");
    const engine::JniLocalRef<jobject> answer = method.callObject(name);
    if (!answer) return false;
    JNIEnv* env = method.env();
    const auto range = static_cast<jlongArray>(answer.get());
    // The length is checked first because reading a region beyond the array's end makes Java
    // throw.
    if (env->GetArrayLength(range) != kRangeLength) return false;
    jlong values[kRangeLength] = {0, 0};
    env->GetLongArrayRegion(range, 0, kRangeLength, values);
    if (engine::JniHelper::clearException(env)) return false;
    // Written only after every check has passed. An answer of {4096, 1500} gives start 4096 and
    // size 1500, while {4096} alone returns false above.
    start = static_cast<int64_t>(values[0]);
    size = static_cast<int64_t>(values[1]);
    return true;
}
