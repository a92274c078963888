// One Facebook operation in the serial request queue: it checks its
// permissions (placing a login first when they are missing), hands itself to
// the Java side, reads the answer and dispatches its outcome on itself.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/FBResult.h"

namespace kzq {

class FBReq : public WEventDispatcher {
public:
    FBReq();
    ~FBReq() override;
    FBReq(const FBReq&) = delete;
    FBReq& operator=(const FBReq&) = delete;

    // The permissions the request needs and whether they are read permissions;
    // by default the three default ones for reading.
    virtual void getRequiredPermissions(std::set<std::string>& permissions, bool& read) const;
    // Hands the request to the Java side; true once handed over.
    virtual bool doSubmit() = 0;
    // What a successful answer gave; null for a request without a result.
    virtual const FBResult* getResult() const { return nullptr; }
    // Reads a successful answer's JSON text; false when it cannot be read (the
    // request then fails).
    virtual bool onResponse(const char* json);

    // Called by the queue on the current request: true when the request is
    // under way (handed to Java, or waiting behind the permission login it has
    // placed). False when it cannot go: permissions still missing after its
    // login, or doSubmit refused; failsAsCancelled then tells how it fails.
    bool submit();
    // Whether doSubmit has handed the request to Java (it waits for its answer).
    bool isSubmitted() const { return submitted_; }
    // After a false submit: true when the player cancelled the permission login
    // or declined the permissions it asked for.
    bool failsAsCancelled() const { return failsAsCancelled_; }
    // A number unique to the request in the process, in order of creation.
    uint64_t getSerial() const { return serial_; }

    // Dispatch kEventTypeFBReqSuccess with getResult(), or kEventTypeFBReqFailed
    // with the flag and no result, on this request.
    void succeed();
    void failed(bool cancelled);

private:
    // The outcome of the permission login this request placed.
    void onPermissionLoginFailed(WEvent* event);

    bool submitted_ = false;
    bool loginPlaced_ = false;
    bool loginFailed_ = false;
    bool failsAsCancelled_ = false;
    uint64_t serial_;
};

}  // namespace kzq
