// A link shared through the Facebook share dialog.
#pragma once

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBConnectHelper.h"

namespace kzq {

class FBShareLinkByDialogReq : public FBBaseReq {
public:
    explicit FBShareLinkByDialogReq(FBConnectHelper::ShareLinkByDialog content);

    // Java "shareLinkByDialog" with the content.
    bool doSubmit() override;

private:
    FBConnectHelper::ShareLinkByDialog content_;
};

}  // namespace kzq
