#include "kzq/android/AppRaterBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/platform/RateHelper.h"

namespace {

constexpr const char* kAppRaterClass = "kzq/apprater/AppRater";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

void callWithString(const char* method, const std::string& text) {
    engine::JniStaticMethod(kAppRaterClass, method, kTakesString).callVoid(text);
}

}  // namespace

void kzq_android_apprater_init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                               bool promptAtLaunch) {
    engine::JniStaticMethod(kAppRaterClass, "init", "(IIFFZ)V")
        .callVoid(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
}

void kzq_android_apprater_setRateTitle(const std::string& title) { callWithString("setRateTitle", title); }

void kzq_android_apprater_setRateMsg(const std::string& message) { callWithString("setRateMsg", message); }

void kzq_android_apprater_setButtonLabel(const std::string& agree, const std::string& remind,
                                         const std::string& refuse) {
    engine::JniStaticMethod(kAppRaterClass, "setButtonLabel",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(agree, remind, refuse);
}

void kzq_android_apprater_setRateUrl(const std::string& url) { callWithString("setRateUrl", url); }

void kzq_android_apprater_setTestNetworkUrl(const std::string& url) { callWithString("setTestNetworkUrl", url); }

void kzq_android_apprater_logEvent(bool flag) {
    engine::JniStaticMethod(kAppRaterClass, "logEvent", "(Z)V").callVoid(flag);
}

void kzq_android_apprater_checkPrompt() { engine::JniStaticMethod(kAppRaterClass, "checkPrompt", "()V").callVoid(); }

void kzq_android_apprater_enablePreviewMode() {
    engine::JniStaticMethod(kAppRaterClass, "enablePreviewMode", "()V").callVoid();
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onConnectNetworkFailed(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::RateHelper::getInstance()->onConnectMarketFailed();
}

JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onAttemptToRate(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::RateHelper::getInstance()->onAttemptToRateApp();
}

JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onDeclineToRate(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::RateHelper::getInstance()->onDeclineToRateApp();
}

JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onRemindToRate(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::RateHelper::getInstance()->onReminerToRateApp();
}

}  // extern "C"
