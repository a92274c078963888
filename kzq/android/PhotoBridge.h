// The bridge to the app's Java class "kzq/utils/Photo" (camera and photo
// library) and its native, which tells kzq::PhotoHelper a picture is ready.
// Each bridge function calls nothing when the class or method is missing.
#pragma once

#include <jni.h>

// "init" "()V".
void kzq_android_photo_init();
// "isCameraAvailable" "()Z"; false when missing.
bool kzq_android_photo_isCameraAvailable();
// "takePhoto" and "takeFromLibrary" "(FF)V": the picture's width and height, in pixels.
void kzq_android_photo_takePhoto(float width, float height);
void kzq_android_photo_takeFromLibrary(float width, float height);

extern "C" {
// Native of "kzq/utils/Photo": the picture is saved where the photo path says.
JNIEXPORT void JNICALL Java_kzq_utils_Photo_onTakePhotoSuccess(JNIEnv* env, jclass type);
}
