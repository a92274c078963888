/*
 * Asks Java for the player's profile and copies the fields of the answer into the result.
 */
#include "kzq/platform/FBGetSelfInfoReq.h"

#include "kzq/android/FacebookBridge.h"

namespace kzq {

bool FBGetSelfInfoReq::doSubmit() {
    kzq_android_fb_connect_getSelfInfo();
    return true;
}

bool FBGetSelfInfoReq::onResponse(const char* json) {
    Json::Value root;
    // Rejected before any field is written, so an unreadable answer leaves the result as it was.
    if (!parseResult(json, root) || !root.isObject()) return false;
    result_.id = stringOf(root, "id");
    result_.name = stringOf(root, "name");
    // An exact comparison: any text other than "male" gives false.
    result_.male = stringOf(root, "gender") == "male";
    result_.email = stringOf(root, "email");
    result_.pictureUrl = stringOf(memberOf(memberOf(root, "picture"), "data"), "url");
    return true;
}

}  // namespace kzq
