/*
 * Keeps its own copy of the link content until doSubmit() passes it to the Java bridge, which
 * always reports submission.
 */
#include "kzq/platform/FBShareLinkByDialogReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {

FBShareLinkByDialogReq::FBShareLinkByDialogReq(FBConnectHelper::ShareLinkByDialog content)
    : content_(std::move(content)) {}

bool FBShareLinkByDialogReq::doSubmit() {
    kzq_android_fb_connect_shareLinkByDialog(content_);
    return true;
}

}  // namespace kzq
