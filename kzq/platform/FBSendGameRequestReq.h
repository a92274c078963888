// A game request sent to some of the player's friends.
#pragma once

#include <set>
#include <string>

#include "kzq/platform/FBBaseReq.h"
#include "kzq/platform/FBSendGameRequestRes.h"

namespace kzq {

class FBSendGameRequestReq : public FBBaseReq {
public:
    FBSendGameRequestReq(std::set<std::string> recipients, std::string message, int actionType, std::string title,
                         std::string data);

    // Java "gameRequest" with the recipients, title, message, data and action type.
    bool doSubmit() override;
    const FBResult* getResult() const override { return &result_; }
    // "requestId" and, when it is an array, "recipients".
    bool onResponse(const char* json) override;

private:
    std::set<std::string> recipients_;
    std::string message_;
    std::string title_;
    std::string data_;
    int actionType_;
    FBSendGameRequestRes result_;
};

}  // namespace kzq
