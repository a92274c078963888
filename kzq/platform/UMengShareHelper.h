// The social-sharing front end: started from the channel configuration when it
// names a sharing app key; reports each completed share as an event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzq/core/WEventDispatcher.h"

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

    // Called by the Java side when a share completes: dispatches kEventTypeShareSuccess.
    void onShareSuccess();

private:
    UMengShareHelper() = default;
    static bool _enabled;
};

}  // namespace kzq
