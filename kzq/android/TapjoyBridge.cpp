/*
 * Forwards connecting, logging, the user id and the offer wall to static Java methods, and relays
 * connection and view events from Java to the Tapjoy helper. The requests return nothing, so the
 * outcome of a connect arrives only through the success or failure native. No state is kept here.
 */
#include "kzq/android/TapjoyBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/platform/TapjoyHelper.h"

namespace {
constexpr const char* kTapjoyClass = "kzq/tapjoy/Tapjoy";
}  // namespace

void kzq_android_tapjoy_connect(const std::string& appId, const std::string& secretKey) {
    engine::JniStaticMethod(kTapjoyClass, "connect", "(Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(appId, secretKey);
}

void kzq_android_tapjoy_enableLogging(bool enable) {
    engine::JniStaticMethod(kTapjoyClass, "enableLogging", "(Z)V").callVoid(enable);
}

void kzq_android_tapjoy_setUserId(const std::string& userId) {
    engine::JniStaticMethod(kTapjoyClass, "setUserId", "(Ljava/lang/String;)V").callVoid(userId);
}

void kzq_android_tapjoy_showOffers() { engine::JniStaticMethod(kTapjoyClass, "showOffers", "()V").callVoid(); }

extern "C" {

// JNI's default linking finds this function by its name, built from package, class and method, so
// a rename on one side alone breaks the link.
JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onConnectSuccess(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::TapjoyHelper::getInstance()->onConnectSuccess();
}

JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onConnectFailed(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::TapjoyHelper::getInstance()->onConnectFailed();
}

JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onViewDidOpen(JNIEnv* env, jclass type, jint viewType) {
    (void)env;
    (void)type;
    // viewType is passed on as Java gave it, here and in onViewDidClose; its meaning is left to
    // the helper.
    kzq::TapjoyHelper::getInstance()->onViewDidOpen(viewType);
}

JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onViewDidClose(JNIEnv* env, jclass type, jint viewType) {
    (void)env;
    (void)type;
    kzq::TapjoyHelper::getInstance()->onViewDidClose(viewType);
}

}  // extern "C"
