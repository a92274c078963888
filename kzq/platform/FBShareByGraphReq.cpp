/*
 * Hands the stored story to the Java bridge and names the permission that posting it requires.
 */
#include "kzq/platform/FBShareByGraphReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {
namespace {

constexpr const char* kPublishPermission = "publish_actions";

}  // namespace

FBShareByGraphReq::FBShareByGraphReq(FBConnectHelper::ShareContentByGraph content) : content_(std::move(content)) {}

void FBShareByGraphReq::getRequiredPermissions(std::set<std::string>& permissions, bool& read) const {
    permissions.insert(kPublishPermission);
    // Tells the caller that the permission inserted above is for publishing, not reading.
    read = false;
}

bool FBShareByGraphReq::doSubmit() {
    kzq_android_fb_connect_shareContentByGraph(content_);
    return true;
}

}  // namespace kzq
