// The player's own Facebook profile: id, name, gender, email and picture.
#pragma once

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBSelfInfoRes.h"

namespace kzq {

class FBGetSelfInfoReq : public FBBaseReq {
public:
    // Java "getSelfInfo".
    bool doSubmit() override;
    const FBResult* getResult() const override { return &result_; }
    // "id", "name", "email", "gender" ("male" or not) and "picture"."data"."url".
    bool onResponse(const char* json) override;

private:
    FBSelfInfoRes result_;
};

}  // namespace kzq
