// One friend the player can invite, as the invitable-friends request read it.
#pragma once

#include <string>

namespace kzq {

struct FBInvitableFriend {
    std::string id;
    std::string name;
    std::string pictureUrl;

    bool operator==(const FBInvitableFriend& other) const {
        return id == other.id && name == other.name && pictureUrl == other.pictureUrl;
    }
};

}  // namespace kzq
