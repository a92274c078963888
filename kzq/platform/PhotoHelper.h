// The photo front end: a picture from the camera or the photo library, scaled
// to a target size and saved by the Java side at the photo path (by default
// "localportrait.jpg" in the internal documents directory); an event says when
// it is ready.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"

namespace kzq {

// The picture is saved: a plain event on the PhotoHelper.
constexpr const char* kEventTypeSelectPhotoOK = "kEventTypeSelectPhotoOK";

class PhotoHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use (game thread).
    static PhotoHelper* getInstance();

    void init();
    // Java's answer; false without the Java side.
    bool isCameraAvailable() const;
    // Always true on Android.
    bool isPhotoLibraryAvailable() const { return true; }
    // Ask the Java side for a picture of the scaled size; answered by
    // kEventTypeSelectPhotoOK once it is saved (nothing when the player backs out).
    void takePhoto();
    void takeFromLibrary();

    // Where the picture is read from once saved; "" when the documents
    // directory is unknown. The Java side saves at the default one by convention.
    void setPhotoPath(const std::string& path) { photoPath_ = path; }
    const std::string& getPhotoPath() const { return photoPath_; }
    // The mode (kept, not used on Android) and the picture's size in pixels.
    void setScaleSize(int mode, float width, float height);
    int getScaleMode() const { return scaleMode_; }
    // The stored size, whatever the sizes given and the mode.
    void getScaledSize(float originalWidth, float originalHeight, float& width, float& height) const;
    // Kept for callers; not passed to the Java side.
    void setImageQuality(float quality) { imageQuality_ = quality; }
    float getImageQuality() const { return imageQuality_; }

    // Called by the Java side's callback: dispatches kEventTypeSelectPhotoOK.
    void onSelectComplete();

private:
    PhotoHelper();

    std::string photoPath_;
    int scaleMode_ = 0;
    float scaledWidth_ = 640.0f;
    float scaledHeight_ = 640.0f;
    float imageQuality_ = 0.0f;
};

}  // namespace kzq
