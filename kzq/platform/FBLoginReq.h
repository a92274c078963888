// A Facebook login asking for a set of permissions, read or publish; it needs
// no permissions of its own.
#pragma once

#include <set>
#include <string>

#include "kzq/platform/FBBaseReq.h"

namespace kzq {

class FBLoginReq : public FBBaseReq {
public:
    FBLoginReq(std::set<std::string> permissions, bool read);

    void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const override;
    // Java "login" with the permissions and the read flag.
    bool doSubmit() override;

    const std::set<std::string>& getPermissions() const { return permissions_; }
    bool isRead() const { return read_; }

private:
    std::set<std::string> permissions_;
    bool read_;
};

}  // namespace kzq
