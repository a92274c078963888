// The camera and the photo library on Android, through the Java side.
#pragma once

namespace kzq {

class AndroidPhotoHelper {
public:
    // The process-wide helper; it has no state.
    static AndroidPhotoHelper* getInstance();

    void init();
    // Java's answer; false without the Java side.
    bool isCameraAvailable() const;
    // Asks for a picture of width x height pixels from the camera or the library.
    void takePhoto(float width, float height);
    void takeFromLibrary(float width, float height);

private:
    AndroidPhotoHelper() = default;
};

}  // namespace kzq
