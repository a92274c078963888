/*
 * Asks Java for the invitable friends and turns the JSON answer into a list that getResult
 * exposes.
 */
#include "kzq/platform/FBGetInvitableFriendsReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {

FBGetInvitableFriendsReq::FBGetInvitableFriendsReq(std::set<std::string> excludedIds, int limit)
    : excludedIds_(std::move(excludedIds)), limit_(limit) {}

bool FBGetInvitableFriendsReq::doSubmit() {
    kzq_android_fb_connect_getInvitableFriends(excludedIds_, limit_);
    return true;
}

bool FBGetInvitableFriendsReq::onResponse(const char* json) {
    Json::Value root;
    if (!parseResult(json, root)) return false;
    // Emptied first, so the list holds this answer's friends only.
    result_.friends.clear();
    const Json::Value& data = memberOf(root, "data");
    // An answer without an array still counts as a success, with no friends.
    if (!data.isArray()) return true;
    for (const Json::Value& element : data) {
        FBInvitableFriend invitable;
        invitable.id = stringOf(element, "id");
        // An entry without an id is skipped and the rest are kept: of three entries where the
        // second has none, the first and third remain, in that order.
        if (invitable.id.empty()) continue;
        invitable.name = stringOf(element, "name");
        invitable.pictureUrl = stringOf(memberOf(memberOf(element, "picture"), "data"), "url");
        result_.friends.push_back(std::move(invitable));
    }
    return true;
}

}  // namespace kzq
