// Pictures (saved for the Java side) or picture links shared through the
// Facebook share dialog.
#pragma once

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBConnectHelper.h"

namespace kzq {

class FBShareImageByDialogReq : public FBBaseReq {
public:
    explicit FBShareImageByDialogReq(FBConnectHelper::ShareImageByDialog content);

    // Java "shareImageByDialog" with the content.
    bool doSubmit() override;

private:
    FBConnectHelper::ShareImageByDialog content_;
};

}  // namespace kzq
