// The base of what a Facebook request hands to its listeners on success; a
// request's own result class says what it read from the answer.
#pragma once

namespace kzq {

class FBResult {
public:
    FBResult() = default;
    virtual ~FBResult() = default;
    FBResult(const FBResult&) = default;
    FBResult& operator=(const FBResult&) = default;
};

}  // namespace kzq
