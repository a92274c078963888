/*
 * Asks static Java methods for a picture from the camera or the library. Those calls return
 * nothing; Java reports a finished picture through the native below, which tells the photo helper.
 */
#include "kzq/android/PhotoBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/platform/PhotoHelper.h"

namespace {
constexpr const char* kPhotoClass = "kzq/utils/Photo";
}  // namespace

void kzq_android_photo_init() { engine::JniStaticMethod(kPhotoClass, "init", "()V").callVoid(); }

bool kzq_android_photo_isCameraAvailable() {
    return engine::JniStaticMethod(kPhotoClass, "isCameraAvailable", "()Z").callBoolean();
}

void kzq_android_photo_takePhoto(float width, float height) {
    engine::JniStaticMethod(kPhotoClass, "takePhoto", "(FF)V").callVoid(width, height);
}

void kzq_android_photo_takeFromLibrary(float width, float height) {
    engine::JniStaticMethod(kPhotoClass, "takeFromLibrary", "(FF)V").callVoid(width, height);
}

extern "C" {

JNIEXPORT void JNICALL Java_kzq_utils_Photo_onTakePhotoSuccess(JNIEnv* env, jclass type) {
    (void)env;
    (void)type;
    // No path or image comes with the call, so the helper must find the saved picture by itself.
    kzq::PhotoHelper::getInstance()->onSelectComplete();
}

}  // extern "C"
