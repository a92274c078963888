#include "kzq/android/FacebookBridge.h"

#include <cstdio>
#include <vector>

#include "engine/Image.h"
#include "engine/JniStaticMethod.h"
#include "engine/Log.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/android/JavaRecordWriter.h"
#include "kzq/android/JniConvert.h"
#include "kzq/core/CommonUtils.h"

namespace {

constexpr const char* kSdkClass = "kzq/facebook/FacebookSDK";
constexpr const char* kConnectClass = "kzq/facebook/FacebookConnect";
constexpr const char* kShareImageClass = "kzq/facebook/FacebookConnect$ShareImage";
constexpr const char* kShareImagePrefix = "/shareImage";
constexpr size_t kPathBufferSize = 1024;

std::vector<std::string> inOrder(const std::set<std::string>& items) { return {items.begin(), items.end()}; }

// Saves the picture of entry index for the Java side; its path, or "" when it
// cannot be saved (any old file of that name removed first, so that no stale
// picture is shared).
std::string savedShareImage(const engine::Image& image, size_t index) {
    const std::string directory = kzq::AndroidUtils::getInternalTempDirectory();
    if (directory.empty()) return std::string();
    char path[kPathBufferSize];
    const int length = std::snprintf(path, sizeof(path), "%s%s%zu.jpg", directory.c_str(), kShareImagePrefix, index);
    if (length < 0 || static_cast<size_t>(length) >= sizeof(path)) return std::string();
    if (kzq::CommonUtils::isFileExist(path) && !kzq::CommonUtils::rmFile(path)) return std::string();
    if (!image.saveToFile(path)) {
        engine::log("error:kzq_android_fb_connect_shareImageByDialog, picture %zu cannot be saved", index);
        return std::string();
    }
    return path;
}

}  // namespace

void kzq_android_fb_sdk_init(const std::string& appId) {
    engine::JniStaticMethod(kSdkClass, "init", "(Ljava/lang/String;)V").callVoid(appId);
}

bool kzq_android_fb_sdk_isFBAppInstalled() {
    return engine::JniStaticMethod(kSdkClass, "isFBAppInstalled", "()Z").callBoolean();
}

void kzq_android_fb_connect_init() { engine::JniStaticMethod(kConnectClass, "init", "()V").callVoid(); }

bool kzq_android_fb_connect_hasLoggedIn() {
    return engine::JniStaticMethod(kConnectClass, "hasLoggedIn", "()Z").callBoolean();
}

bool kzq_android_fb_connect_checkPermission(const std::set<std::string>& permissions) {
    engine::JniStaticMethod method(kConnectClass, "checkPermission", "([Ljava/lang/String;)Z");
    if (!method) return false;
    const engine::JniLocalRef<jobjectArray> names = kzq::JniConvert::newStringArray(method.env(), inOrder(permissions));
    if (!names) return false;
    return method.callBoolean(static_cast<jobject>(names.get()));
}

void kzq_android_fb_connect_login(const std::set<std::string>& permissions, bool read) {
    engine::JniStaticMethod method(kConnectClass, "login", "([Ljava/lang/String;Z)V");
    if (!method) return;
    const engine::JniLocalRef<jobjectArray> names = kzq::JniConvert::newStringArray(method.env(), inOrder(permissions));
    if (!names) return;
    method.callVoid(static_cast<jobject>(names.get()), read);
}

void kzq_android_fb_connect_logout() { engine::JniStaticMethod(kConnectClass, "logout", "()V").callVoid(); }

std::string kzq_android_fb_connect_getSelfId() {
    return engine::JniStaticMethod(kConnectClass, "getSelfId", "()Ljava/lang/String;").callString();
}

void kzq_android_fb_connect_getSelfInfo() { engine::JniStaticMethod(kConnectClass, "getSelfInfo", "()V").callVoid(); }

void kzq_android_fb_connect_getInvitableFriends(const std::set<std::string>& excludedIds, int limit) {
    engine::JniStaticMethod method(kConnectClass, "getInvitableFriends", "([Ljava/lang/String;I)V");
    if (!method) return;
    const engine::JniLocalRef<jobjectArray> ids = kzq::JniConvert::newStringArray(method.env(), inOrder(excludedIds));
    if (!ids) return;
    method.callVoid(static_cast<jobject>(ids.get()), limit);
}

void kzq_android_fb_connect_gameRequest(const std::set<std::string>& recipients, const std::string& title,
                                        const std::string& message, const std::string& data, int actionType) {
    engine::JniStaticMethod method(kConnectClass, "gameRequest",
                                   "([Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    if (!method) return;
    const engine::JniLocalRef<jobjectArray> to = kzq::JniConvert::newStringArray(method.env(), inOrder(recipients));
    if (!to) return;
    method.callVoid(static_cast<jobject>(to.get()), title, message, data, actionType);
}

void kzq_android_fb_connect_shareLinkByDialog(const kzq::FBConnectHelper::ShareLinkByDialog& content) {
    engine::JniStaticMethod(kConnectClass, "shareLinkByDialog",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(content.contentUrl, content.contentTitle, content.contentDescription, content.ref);
}

void kzq_android_fb_connect_shareImageByDialog(const kzq::FBConnectHelper::ShareImageByDialog& content) {
    engine::JniStaticMethod method(kConnectClass, "shareImageByDialog",
                                   "(Ljava/lang/String;[Lkzq/facebook/FacebookConnect$ShareImage;)V");
    if (!method) return;
    JNIEnv* env = method.env();
    const std::string directory = kzq::AndroidUtils::getInternalTempDirectory();
    if (!directory.empty()) kzq::CommonUtils::mkdir(directory + kShareImagePrefix);
    const engine::JniLocalRef<jclass> imageClass(env, env->FindClass(kShareImageClass));
    if (!imageClass || kzq::JniConvert::failed(env, "kzq_android_fb_connect_shareImageByDialog")) return;
    const engine::JniLocalRef<jobjectArray> images(
        env, env->NewObjectArray(static_cast<jsize>(content.images.size()), imageClass.get(), nullptr));
    if (!images || kzq::JniConvert::failed(env, "kzq_android_fb_connect_shareImageByDialog")) return;
    for (size_t i = 0; i < content.images.size(); ++i) {
        const kzq::FBConnectHelper::ShareImageByDialog::Image& entry = content.images[i];
        kzq::JavaRecordWriter record(env, kShareImageClass);
        if (!record.ok()) return;
        const std::string path = entry.image != nullptr ? savedShareImage(*entry.image, i) : std::string();
        if (!path.empty()) {
            record.setString("setImagePath", path);
        } else {
            record.setString("setImageUrl", entry.url);
        }
        record.setBoolean("setUserGenerated", entry.userGenerated);
        env->SetObjectArrayElement(images.get(), static_cast<jsize>(i), record.get());
        if (kzq::JniConvert::failed(env, "kzq_android_fb_connect_shareImageByDialog")) return;
    }
    method.callVoid(content.ref, static_cast<jobject>(images.get()));
}

void kzq_android_fb_connect_shareContentByGraph(const kzq::FBConnectHelper::ShareContentByGraph& content) {
    engine::JniStaticMethod(kConnectClass, "shareContentByGraph",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(content.actionType, content.objectType, content.objectUrl, content.title, content.description,
                  content.imageUrl, content.message, content.place);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqSuccess(JNIEnv* env, jclass type, jstring json) {
    (void)type;
    const std::string text = kzq::JniConvert::toString(env, json);
    kzq::FBConnectHelper::getInstance()->onReqSuccess(text);
}

JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqCancel(JNIEnv* env, jclass type, jboolean clearAll) {
    (void)env;
    (void)type;
    kzq::FBConnectHelper::getInstance()->onReqCancel(clearAll == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_kzq_facebook_FacebookConnect_onReqFailed(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    kzq::FBConnectHelper::getInstance()->onReqFailed();
}

}  // extern "C"
