/*
 * Runs a request's permission check, its hand-over to Java and the dispatch of its outcome. When
 * permissions are missing, submit queues a login ahead of the request and expects to be called
 * again after that login's outcome.
 */
#include "kzq/platform/FBReq.h"

#include <atomic>

#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FBLoginReq.h"
#include "kzq/platform/FBReqEvent.h"

namespace kzq {
namespace {

// Atomic, so requests made on different threads still get different numbers; the first is 1.
std::atomic<uint64_t> g_nextSerial{1};

}  // namespace

FBReq::FBReq() : serial_(g_nextSerial++) {}

FBReq::~FBReq() = default;

void FBReq::getRequiredPermissions(std::set<std::string>& permissions, bool& read) const {
    FBConnectHelper::getDefaultPermissions(permissions, read);
}

bool FBReq::onResponse(const char* json) {
    (void)json;
    return true;
}

// Returning true does not mean Java has the request: after placing a login, submitted_ is still
// false.
bool FBReq::submit() {
    std::set<std::string> permissions;
    bool read = true;
    getRequiredPermissions(permissions, read);
    FBConnectHelper* facebook = FBConnectHelper::getInstance();
    if (!permissions.empty() && !facebook->checkPermissions(permissions)) {
        // One login per request: a player who declined or cancelled it is not
        // asked again and again.
        if (loginPlaced_) {
            // A login that succeeded without granting everything, or was cancelled, leaves
            // loginFailed_ false, so the request fails as cancelled. A login that failed by error
            // sets it, and the request fails as an error.
            failsAsCancelled_ = !loginFailed_;
            return false;
        }
        loginPlaced_ = true;
        FBReq* login = facebook->login(&permissions, read);
        login->addEventListener(kEventTypeFBReqFailed, this, &FBReq::onPermissionLoginFailed);
        return true;
    }
    submitted_ = doSubmit();
    return submitted_;
}

// Records only real errors; a cancelled login leaves the flag false.
void FBReq::onPermissionLoginFailed(WEvent* event) { loginFailed_ = !static_cast<FBReqEvent*>(event)->cancelled; }

void FBReq::succeed() {
    FBReqEvent event(kEventTypeFBReqSuccess, false, getResult());
    dispatchEvent(&event);
}

void FBReq::failed(bool cancelled) {
    FBReqEvent event(kEventTypeFBReqFailed, cancelled, nullptr);
    dispatchEvent(&event);
}

}  // namespace kzq
