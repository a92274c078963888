// Social sharing on Android: starts the Java side's sharing service and shares
// a text, a link and optionally a snapshot saved for the Java side to pick up.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace kzq {

class AndroidUMengShareHelper {
public:
    // The process-wide helper; it has no state.
    static AndroidUMengShareHelper* getInstance();

    // Starts the service with the app key, the platform ids and their app ids;
    // Java's answer, false without the Java side.
    bool init(const char* appKey, const std::vector<int>& platforms, const std::map<int, std::string>& appIds);
    // Shares kind, text and url; with an image, the image saved as
    // "snapshot.jpg" in the internal temporary directory goes with it. The
    // image stays the caller's. A snapshot that cannot be saved goes as no
    // picture, never as an older file of that name.
    void share(const std::string& kind, const std::string& text, const std::string& url, const engine::Image* image);

    // Where the snapshot is saved; "" when the temporary directory is unknown.
    static std::string snapshotPath();

private:
    AndroidUMengShareHelper() = default;
};

}  // namespace kzq
