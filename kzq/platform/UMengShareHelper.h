// The social-sharing front end: started from the channel configuration when it
// names a sharing app key; reports each completed share as an event.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kzq/core/WEventDispatcher.h"

namespace engine {
class Image;
}

namespace kzq {

constexpr const char* kEventTypeShareSuccess = "kEventTypeShareSuccess";

class UMengShareHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static UMengShareHelper* getInstance();

    // Starts the sharing service; its answer becomes the enabled flag and is
    // returned (false while the service cannot start).
    bool init(int orient, const char* appKey, const std::vector<int>& platforms,
              const std::map<int, std::string>& appIds, const std::map<int, std::string>& appSecrets);
    bool isEnabled() const { return _enabled; }

    // Shares a text of a kind ("nocoin", "levelup") with the store link and an
    // optional picture (null for none; it stays the caller's); only when enabled.
    void share(const std::string& kind, const std::string& text, const std::string& url, const engine::Image* image);
    // Called by the Java side when a share completes: dispatches kEventTypeShareSuccess.
    void onShareSuccess();

    // What share() is asked (kind, text, url, whether a picture came), also while
    // disabled: for tests and the headless runner. Empty by default.
    using ShareTap = std::function<void(const std::string&, const std::string&, const std::string&, bool)>;
    static void setShareTap(ShareTap tap);

private:
    UMengShareHelper() = default;
    static bool _enabled;
};

}  // namespace kzq
