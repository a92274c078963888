// An Open Graph story posted without a dialog; it needs the publish permission
// "publish_actions".
#pragma once

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBConnectHelper.h"

namespace kzq {

class FBShareByGraphReq : public FBBaseReq {
public:
    explicit FBShareByGraphReq(FBConnectHelper::ShareContentByGraph content);

    // "publish_actions", not for reading.
    void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const override;
    // Java "shareContentByGraph" with the eight strings.
    bool doSubmit() override;

private:
    FBConnectHelper::ShareContentByGraph content_;
};

}  // namespace kzq
