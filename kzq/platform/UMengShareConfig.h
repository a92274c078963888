// The sharing service's part of the channel configuration: its app key, screen
// orientation and the share targets with their own ids and secrets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class UMengShareConfig : public JsonStreamObj {
public:
    // Empty: no sharing service.
    std::string appKey;
    int orient = 0;
    // Share target ids, in the order the share sheet offers them.
    std::vector<int> supportPlatforms;
    // Per share target id: the app id and secret the target issued.
    std::map<int, std::string> platformAppIds;
    std::map<int, std::string> platformAppSecrets;

    // Keys "appKey", "orient", "supportPlatforms", "platformAppIds", "platformAppSecrets".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
