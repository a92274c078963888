// The bridge to the app's Java class "kzq/apprater/AppRater" (the rating
// prompt) and its natives, which hand the player's answers to kzq::RateHelper.
// Each bridge function calls nothing when the class or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "init" "(IIFFZ)V": uses, significant events, days until the prompt, days
// until a reminder, whether to prompt at launch.
void kzq_android_apprater_init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                               bool promptAtLaunch);
// "setRateTitle" "(Ljava/lang/String;)V".
void kzq_android_apprater_setRateTitle(const std::string& title);
// "setRateMsg" "(Ljava/lang/String;)V".
void kzq_android_apprater_setRateMsg(const std::string& message);
// "setButtonLabel" "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V":
// agree, remind, refuse.
void kzq_android_apprater_setButtonLabel(const std::string& agree, const std::string& remind,
                                         const std::string& refuse);
// "setRateUrl" "(Ljava/lang/String;)V": the store page the agree button opens.
void kzq_android_apprater_setRateUrl(const std::string& url);
// "setTestNetworkUrl" "(Ljava/lang/String;)V".
void kzq_android_apprater_setTestNetworkUrl(const std::string& url);
// "logEvent" "(Z)V".
void kzq_android_apprater_logEvent(bool flag);
// "checkPrompt" "()V".
void kzq_android_apprater_checkPrompt();
// "enablePreviewMode" "()V".
void kzq_android_apprater_enablePreviewMode();

extern "C" {
// Natives of "kzq/apprater/AppRater", one per answer of the player.
JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onConnectNetworkFailed(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onAttemptToRate(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onDeclineToRate(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_kzq_apprater_AppRater_onRemindToRate(JNIEnv* env, jclass type);
}
