// Facebook's part of the channel configuration: the app id for login and
// sharing, and whether its analytics run.
#pragma once

#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class FacebookConfig : public JsonStreamObj {
public:
    // Empty: the Facebook SDK is not started.
    std::string facebookAppId;
    // Facebook analytics, independent of the app id.
    bool enableAnalytics = false;

    // Keys "facebookAppId", "enableAnalytics".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
