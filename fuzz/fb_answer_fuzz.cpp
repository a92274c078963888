// Reads arbitrary text as the Java side's answer to each Facebook request that
// has a result: the profile, the invitable friends and a sent game request. Any
// crash, leak or sanitizer report is a bug; a refused answer is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/platform/FBGetInvitableFriendsReq.h"
#include "kzq/platform/FBGetSelfInfoReq.h"
#include "kzq/platform/FBSendGameRequestReq.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The natives hand the answer on as a C string: it ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(data), size);
    kzq::FBGetSelfInfoReq profile;
    profile.onResponse(text.c_str());
    kzq::FBGetInvitableFriendsReq friends({}, 0);
    friends.onResponse(text.c_str());
    kzq::FBSendGameRequestReq request({}, "", 0, "", "");
    request.onResponse(text.c_str());
    return 0;
}
