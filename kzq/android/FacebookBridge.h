// The bridge to the app's Java classes "kzq/facebook/FacebookSDK" (the SDK's
// start) and "kzq/facebook/FacebookConnect" (login, requests, shares), and the
// natives by which FacebookConnect answers the current request; they hand the
// answer to kzq::FBConnectHelper, which applies it on the game thread. Each
// bridge function calls nothing when the class or method is missing.
#pragma once

#include <jni.h>

#include <set>
#include <string>

#include "kzq/platform/FBConnectHelper.h"

// FacebookSDK "init" "(Ljava/lang/String;)V".
void kzq_android_fb_sdk_init(const std::string& appId);
// FacebookSDK "isFBAppInstalled" "()Z"; false when missing.
bool kzq_android_fb_sdk_isFBAppInstalled();

// FacebookConnect "init" "()V".
void kzq_android_fb_connect_init();
// "hasLoggedIn" "()Z"; false when missing.
bool kzq_android_fb_connect_hasLoggedIn();
// "checkPermission" "([Ljava/lang/String;)Z" with the set in order; false when missing.
bool kzq_android_fb_connect_checkPermission(const std::set<std::string>& permissions);
// "login" "([Ljava/lang/String;Z)V".
void kzq_android_fb_connect_login(const std::set<std::string>& permissions, bool read);
// "logout" "()V".
void kzq_android_fb_connect_logout();
// "getSelfId" "()Ljava/lang/String;": the player's Facebook id; "" when missing.
std::string kzq_android_fb_connect_getSelfId();
// "getSelfInfo" "()V".
void kzq_android_fb_connect_getSelfInfo();
// "getInvitableFriends" "([Ljava/lang/String;I)V".
void kzq_android_fb_connect_getInvitableFriends(const std::set<std::string>& excludedIds, int limit);
// "gameRequest" "([Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V".
void kzq_android_fb_connect_gameRequest(const std::set<std::string>& recipients, const std::string& title,
                                        const std::string& message, const std::string& data, int actionType);
// "shareLinkByDialog" with four strings: the link's url, title and
// description, then the share's ref.
void kzq_android_fb_connect_shareLinkByDialog(const kzq::FBConnectHelper::ShareLinkByDialog& content);
// "shareImageByDialog" "(Ljava/lang/String;[Lkzq/facebook/FacebookConnect$ShareImage;)V":
// the ref, then one ShareImage per image in order. A picture is saved as
// "shareImage" + its index + ".jpg" in the internal temporary directory and
// goes as its path; a picture that cannot be saved, or an entry without one,
// goes as its url (an old file of that name is removed first).
void kzq_android_fb_connect_shareImageByDialog(const kzq::FBConnectHelper::ShareImageByDialog& content);
// "shareContentByGraph" with the eight strings in their order.
void kzq_android_fb_connect_shareContentByGraph(const kzq::FBConnectHelper::ShareContentByGraph& content);

extern "C" {
// Natives of "kzq/facebook/FacebookConnect": the current request's answer.
JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqSuccess(JNIEnv* env, jclass type, jstring json);
JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqCancel(JNIEnv* env, jclass type, jboolean clearAll);
JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqFailed(JNIEnv* env, jclass type);
}
