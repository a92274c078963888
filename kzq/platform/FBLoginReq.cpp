/*
 * Hands Java the permissions and read flag the login was built with.
 */
#include "kzq/platform/FBLoginReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {

FBLoginReq::FBLoginReq(std::set<std::string> permissions, bool read)
    : permissions_(std::move(permissions)), read_(read) {}

// Leaves the set empty, so FBReq::submit skips its permission check; otherwise a login could place
// another login ahead of itself.
void FBLoginReq::getRequiredPermissions(std::set<std::string>& permissions, bool& read) const {
    (void)permissions;
    (void)read;
}

bool FBLoginReq::doSubmit() {
    kzq_android_fb_connect_login(permissions_, read_);
    return true;
}

}  // namespace kzq
