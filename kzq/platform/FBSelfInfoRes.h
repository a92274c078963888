// The player's own Facebook profile, as the profile request read it.
#pragma once

#include <string>

#include "kzq/platform/FBResult.h"

namespace kzq {

class FBSelfInfoRes : public FBResult {
public:
    std::string id;
    std::string name;
    // True exactly when the profile's "gender" is "male".
    bool male = false;
    std::string email;
    std::string pictureUrl;
};

}  // namespace kzq
