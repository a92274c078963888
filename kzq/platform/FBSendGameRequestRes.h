// A sent game request: its id and the ids of those it went to.
#pragma once

#include <set>
#include <string>

#include "kzq/platform/FBResult.h"

namespace kzq {

class FBSendGameRequestRes : public FBResult {
public:
    std::string requestId;
    std::set<std::string> recipients;
};

}  // namespace kzq
