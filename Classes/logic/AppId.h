// The app identities a channel configuration's appId names.
#pragma once

#include <string>

class AppId {
public:
    // 0 "Quorvane", 1 "Velmoric", 2 "Tarnquil", 3 "Ostrevar"; the empty string
    // for any other id.
    static const std::string& getAppName(int appId);
};
