// The friends the player can invite, in the order of the answer.
#pragma once

#include <vector>

#include "kzq/platform/FBInvitableFriend.h"
#include "kzq/platform/FBResult.h"

namespace kzq {

class FBInvitableFriendsRes : public FBResult {
public:
    std::vector<FBInvitableFriend> friends;
};

}  // namespace kzq
