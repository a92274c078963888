/*
 * Forwards picture requests to the Android helper with the stored target size, and turns its
 * completion callback into an event. The request methods return no outcome, so a listener waits
 * for that event before it reads the photo path.
 */
#include "kzq/platform/PhotoHelper.h"

#include "kzq/android/AndroidPhotoHelper.h"
#include "kzq/core/ClientUtils.h"

namespace kzq {
namespace {

constexpr const char* kDefaultPhotoName = "/localportrait.jpg";

// No default picture at the root of the file system for an unknown directory.
std::string defaultPhotoPath() {
    // The name brings its own leading slash: "/data/files" gives "/data/files/localportrait.jpg".
    const std::string& directory = ClientUtils::getInternalDocumentDirectory();
    return directory.empty() ? std::string() : directory + kDefaultPhotoName;
}

}  // namespace

PhotoHelper* PhotoHelper::getInstance() {
    static PhotoHelper instance;
    return &instance;
}

// The directory is read once, when the instance is made; after that the path changes only through
// setPhotoPath.
PhotoHelper::PhotoHelper() : photoPath_(defaultPhotoPath()) {}

void PhotoHelper::init() { AndroidPhotoHelper::getInstance()->init(); }

bool PhotoHelper::isCameraAvailable() const { return AndroidPhotoHelper::getInstance()->isCameraAvailable(); }

void PhotoHelper::takePhoto() {
    float width = 0.0f;
    float height = 0.0f;
    // The zeros are mere fillers: getScaledSize ignores the original size and returns the stored
    // one, 640 by 640 until setScaleSize changes it.
    getScaledSize(0.0f, 0.0f, width, height);
    AndroidPhotoHelper::getInstance()->takePhoto(width, height);
}

void PhotoHelper::takeFromLibrary() {
    float width = 0.0f;
    float height = 0.0f;
    getScaledSize(0.0f, 0.0f, width, height);
    AndroidPhotoHelper::getInstance()->takeFromLibrary(width, height);
}

void PhotoHelper::setScaleSize(int mode, float width, float height) {
    scaleMode_ = mode;
    scaledWidth_ = width;
    scaledHeight_ = height;
}

void PhotoHelper::getScaledSize(float originalWidth, float originalHeight, float& width, float& height) const {
    (void)originalWidth;
    (void)originalHeight;
    width = scaledWidth_;
    height = scaledHeight_;
}

void PhotoHelper::onSelectComplete() { dispatchEvent(kEventTypeSelectPhotoOK); }

}  // namespace kzq
