// The bridge to the app's Java class "kzq/tapjoy/Tapjoy" (the offer wall) and
// its natives, which hand the connection and view events to kzq::TapjoyHelper.
// Each bridge function calls nothing when the class or method is missing.
#pragma once

#include <jni.h>

#include <string>

// "connect" "(Ljava/lang/String;Ljava/lang/String;)V".
void kzq_android_tapjoy_connect(const std::string& appId, const std::string& secretKey);
// "enableLogging" "(Z)V".
void kzq_android_tapjoy_enableLogging(bool enable);
// "setUserId" "(Ljava/lang/String;)V".
void kzq_android_tapjoy_setUserId(const std::string& userId);
// "showOffers" "()V".
void kzq_android_tapjoy_showOffers();

extern "C" {
// Natives of "kzq/tapjoy/Tapjoy".
JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onConnectSuccess(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onConnectFailed(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onViewDidOpen(JNIEnv* env, jclass type, jint viewType);
JNIEXPORT void JNICALL Java_kzq_tapjoy_Tapjoy_onViewDidClose(JNIEnv* env, jclass type, jint viewType);
}
