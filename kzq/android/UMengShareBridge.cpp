/*
 * Sets up social sharing and sends shares through static Java methods, and reports a finished
 * share to the helper. Only init needs Java collections, which it builds from the C++ containers
 * before the call.
 */
#include "kzq/android/UMengShareBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/UMengShareHelper.h"

namespace {
constexpr const char* kUMengShareClass = "kzq/umengshare/UMengShare";
}  // namespace

bool kzq_android_umeng_init(const std::string& appKey, const std::vector<int>& platforms,
                            const std::map<int, std::string>& appIds) {
    engine::JniStaticMethod method(kUMengShareClass, "init", "(Ljava/lang/String;Ljava/util/List;Ljava/util/Map;)Z");
    // Checked by hand because method.env() is needed for the two conversions, before the call
    // itself could deal with a missing method.
    if (!method) return false;
    const engine::JniLocalRef<jobject> list = kzq::JniConvert::newIntegerList(method.env(), platforms);
    const engine::JniLocalRef<jobject> ids = kzq::JniConvert::newIntegerKeyedMap(method.env(), appIds);
    // A conversion that yields nothing ends here with false, the same answer as for a missing
    // method or a refusal by Java.
    if (!list || !ids) return false;
    return method.callBoolean(appKey, list.get(), ids.get());
}

void kzq_android_umeng_share(const std::string& kind, const std::string& text, const std::string& url,
                             const std::string& imagePath) {
    engine::JniStaticMethod(kUMengShareClass, "share",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(kind, text, url, imagePath);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_umengshare_UMengShare_onShareSuccess(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::UMengShareHelper::getInstance()->onShareSuccess();
}

}  // extern "C"
