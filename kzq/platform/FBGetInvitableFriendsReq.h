// The friends the player can invite to the game.
#pragma once

#include <set>
#include <string>

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBInvitableFriendsRes.h"

namespace kzq {

class FBGetInvitableFriendsReq : public FBBaseReq {
public:
    FBGetInvitableFriendsReq(std::set<std::string> excludedIds, int limit);

    // Java "getInvitableFriends" with the ids and the limit.
    bool doSubmit() override;
    const FBResult* getResult() const override { return &result_; }
    // Each element of "data" with a non-empty "id": its "id", "name" and
    // "picture"."data"."url", in order; no "data" gives no friends.
    bool onResponse(const char* json) override;

private:
    std::set<std::string> excludedIds_;
    int limit_;
    FBInvitableFriendsRes result_;
};

}  // namespace kzq
