// Member binding: the scene reader offers each node that the file names as a member
// to the member's target (the document root or the owner, as the file says).
#pragma once

#include <string>

namespace engine {

class Node;
class Ref;

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;

    // `node` is the file's member `memberName` of `target` (the object this
    // assigner was asked for: the document root, the owner, or any target when the
    // assigner was handed to the reader). Return true when the member was taken;
    // false leaves it to the reader's own assigner, if any. A name that appears
    // twice in a file is offered twice, the last node last.
    virtual bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
};

}  // namespace engine
