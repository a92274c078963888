/*
 * Forwards each call straight to the photo bridge and caches nothing, so camera availability is
 * asked of Java every time.
 */
#include "kzq/android/AndroidPhotoHelper.h"

#include "kzq/android/PhotoBridge.h"

namespace kzq {

AndroidPhotoHelper* AndroidPhotoHelper::getInstance() {
    static AndroidPhotoHelper instance;
    return &instance;
}

void AndroidPhotoHelper::init() { kzq_android_photo_init(); }

bool AndroidPhotoHelper::isCameraAvailable() const { return kzq_android_photo_isCameraAvailable(); }

// Width and height go on unrounded and unchecked; limits are left to the callee.
void AndroidPhotoHelper::takePhoto(float width, float height) { kzq_android_photo_takePhoto(width, height); }

void AndroidPhotoHelper::takeFromLibrary(float width, float height) {
    kzq_android_photo_takeFromLibrary(width, height);
}

}  // namespace kzq
