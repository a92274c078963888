// The social-sharing front end: started from the channel configuration when it
// names a sharing app key; shares a text, a link and optionally a snapshot, and
// reports each completed share as an event.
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

    // Starts the sharing service with the app key, the platform ids and their
    // app ids (the orientation and the secrets stay here); the service's answer
    // becomes the enabled flag and is returned (false without the Java side).
    bool init(int orient, const char* appKey, const std::vector<int>& platforms,
              const std::map<int, std::string>& appIds, const std::map<int, std::string>& appSecrets);
    bool isEnabled() const { return _enabled; }

    // While enabled: shares kind ("nocoin", "levelup"), text and url, with the
    // image as a snapshot when given (null for none; it stays the caller's).
    // Answered by kEventTypeShareSuccess once the share went out.
    void share(const std::string& kind, const std::string& text, const std::string& url,
               const engine::Image* image = nullptr);
    // While enabled: opens url, or fallbackUrl when url cannot be opened.
    void likeFacebook(const std::string& url, const std::string& fallbackUrl);
    // Nothing to handle on Android: true.
    bool handleOpenURL(void* url);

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
