/*
 * Keeps its own copy of the image content until doSubmit() passes it to the Java bridge, which
 * always reports submission.
 */
#include "kzq/platform/FBShareImageByDialogReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {

FBShareImageByDialogReq::FBShareImageByDialogReq(FBConnectHelper::ShareImageByDialog content)
    : content_(std::move(content)) {}

bool FBShareImageByDialogReq::doSubmit() {
    kzq_android_fb_connect_shareImageByDialog(content_);
    return true;
}

}  // namespace kzq
