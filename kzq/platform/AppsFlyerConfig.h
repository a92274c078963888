// AppsFlyer's part of the channel configuration: the developer key, the app's
// store id as AppsFlyer knows it and the currency of reported revenue.
#pragma once

#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class AppsFlyerConfig : public JsonStreamObj {
public:
    // Empty: AppsFlyer is not started.
    std::string devKey;
    std::string marketAppId;
    std::string defaultCurrencyCode;

    // Keys "devKey", "marketAppId", "defaultCurrencyCode".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
