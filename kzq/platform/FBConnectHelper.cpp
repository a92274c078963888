/*
 * Turns Facebook calls into request objects in FBReqQueue and carries Java's answers back to that
 * queue. The pointer forms build a request, queue it and return it; the callback forms run a
 * pointer form and hang the callbacks on its request as listeners. Answers travel the other way:
 * an onReq method dispatches an internal event on this helper, and onAnswer applies it to the
 * queue. Logins enter through shiftReq, ahead of requests not yet sent, and the others through
 * pushReq.
 */
#include "kzq/platform/FBConnectHelper.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"
#include "kzq/platform/FBGetInvitableFriendsReq.h"
#include "kzq/platform/FBGetSelfInfoReq.h"
#include "kzq/platform/FBLoginReq.h"
#include "kzq/platform/FBReqEvent.h"
#include "kzq/platform/FBReqQueue.h"
#include "kzq/platform/FBSendGameRequestReq.h"
#include "kzq/platform/FBShareByGraphReq.h"
#include "kzq/platform/FBShareImageByDialogReq.h"
#include "kzq/platform/FBShareLinkByDialogReq.h"

namespace kzq {
namespace {

constexpr const char* kDefaultPermissions[] = {"public_profile", "email", "user_friends"};

// The Java side's answer on its way to the game thread.
constexpr const char* kEventTypeFBConnectAnswer = "kEventTypeFBConnectAnswer";

// Carries one answer from the onReq methods to onAnswer. Only kSuccess has a non-null json, and
// clearAll has a meaning only for kCancel.
class FBConnectAnswerEvent : public WEvent {
public:
    enum class Kind { kSuccess, kCancel, kFailed };
    FBConnectAnswerEvent(Kind kind, const std::string* json, bool clearAll)
        : WEvent(kEventTypeFBConnectAnswer), kind(kind), json(json), clearAll(clearAll) {}
    Kind kind;
    // Borrowed, not copied, so it is valid only while the onReqSuccess call that made the event is
    // still running.
    const std::string* json;  // the success's text, owned by the native
    bool clearAll;
};

// Queues a request and returns it with its own type, so that each pointer form stays a single
// expression. The queue owns the request from here on.
template <class Req>
Req* place(Req* req) {
    FBReqQueue::getInstance()->pushReq(req);
    return req;
}

}  // namespace

bool FBConnectHelper::_fbAppInstalled = false;

FBConnectHelper* FBConnectHelper::getInstance() {
    static FBConnectHelper instance;
    return &instance;
}

// The helper listens to itself. Since an answer can only be dispatched through an instance, the
// listener is in place before the first one arrives.
FBConnectHelper::FBConnectHelper() { addEventListener(kEventTypeFBConnectAnswer, this, &FBConnectHelper::onAnswer); }

// A null id goes on as an empty string. The installed check is asked once, after the SDK's start,
// and its answer is kept for isFBAppInstalled; the return value does not depend on either call.
bool FBConnectHelper::initFBSDK(const char* appId) {
    kzq_android_fb_sdk_init(appId != nullptr ? appId : "");
    _fbAppInstalled = kzq_android_fb_sdk_isFBAppInstalled();
    return true;
}

// Adds to the set without clearing it, so entries already there stay, but overwrites read.
void FBConnectHelper::getDefaultPermissions(std::set<std::string>& permissions, bool& read) {
    permissions.insert(std::begin(kDefaultPermissions), std::end(kDefaultPermissions));
    read = true;
}

void FBConnectHelper::init() { kzq_android_fb_connect_init(); }

bool FBConnectHelper::hasLoggedIn() const { return kzq_android_fb_connect_hasLoggedIn(); }

bool FBConnectHelper::checkPermissions(const std::set<std::string>& permissions) const {
    return kzq_android_fb_connect_checkPermission(permissions);
}

void FBConnectHelper::logout() {
    kzq_android_fb_connect_logout();
    FBReqQueue::getInstance()->clearReqs(true);
}

// A null set and an empty one are treated alike.
FBLoginReq* FBConnectHelper::login(const std::set<std::string>* permissions, bool read) {
    std::set<std::string> wanted;
    if (permissions != nullptr && !permissions->empty()) {
        wanted = *permissions;
    } else {
        // This also replaces the caller's read flag: login(nullptr, false) asks for the three
        // default permissions with read true.
        getDefaultPermissions(wanted, read);
    }
    // The wanted set is moved into the request, so the caller's set need not outlive this call.
    auto* req = new FBLoginReq(std::move(wanted), read);
    FBReqQueue::getInstance()->shiftReq(req);
    return req;
}

FBGetSelfInfoReq* FBConnectHelper::getSelfInfo() { return place(new FBGetSelfInfoReq()); }

FBGetInvitableFriendsReq* FBConnectHelper::getInvitableFriends(const std::set<std::string>* excludedIds, int limit) {
    return place(new FBGetInvitableFriendsReq(excludedIds != nullptr ? *excludedIds : std::set<std::string>(), limit));
}

FBSendGameRequestReq* FBConnectHelper::sendGameRequests(const std::set<std::string>& recipients,
                                                        const std::string& message, int actionType,
                                                        const std::string& title, const std::string& data) {
    return place(new FBSendGameRequestReq(recipients, message, actionType, title, data));
}

FBShareLinkByDialogReq* FBConnectHelper::shareByDialog(const ShareLinkByDialog& content) {
    return place(new FBShareLinkByDialogReq(content));
}

FBShareImageByDialogReq* FBConnectHelper::shareByDialog(const ShareImageByDialog& content) {
    return place(new FBShareImageByDialogReq(content));
}

FBShareByGraphReq* FBConnectHelper::shareByGraphApi(const ShareContentByGraph& content) {
    return place(new FBShareByGraphReq(content));
}

// The maker runs at once, and by the time it returns the request is already queued. The listeners
// are added right after that, so they hear only an outcome dispatched later. A maker that returns
// null ends the call without either callback.
void FBConnectHelper::request(const RequestMaker& maker, const SuccessCallback& success,
                              const FailureCallback& failure) {
    WEventDispatcher* req = maker ? maker() : nullptr;
    if (req == nullptr) return;
    // The callback is captured by value because the outcome comes after this function has
    // returned. The result it is given belongs to the request, so it must copy what it keeps.
    req->addEventListener(kEventTypeFBReqSuccess, this, [success](WEvent* event) {
        if (success) success(static_cast<FBReqEvent*>(event)->result);
    });
    // Without a failure callback no listener is added, and a failed request passes unnoticed by
    // the caller.
    if (failure) {
        req->addEventListener(kEventTypeFBReqFailed, this, [failure](WEvent*) { failure(); });
    }
}

void FBConnectHelper::getSelfInfo(const SuccessCallback& success, const FailureCallback& failure) {
    request([this] { return getSelfInfo(); }, success, failure);
}

void FBConnectHelper::getInvitableFriends(const SuccessCallback& success, const std::set<std::string>* excludedIds,
                                          int limit, const FailureCallback& failure) {
    // Remembers null apart from an empty set, so the pointer form gets the same kind of argument
    // the caller gave. The &ids in the lambda points at the lambda's own copy, which is enough
    // because the pointer form copies the set into the request before it returns.
    const bool hasIds = excludedIds != nullptr;
    std::set<std::string> ids = hasIds ? *excludedIds : std::set<std::string>();
    request([this, hasIds, ids, limit] { return getInvitableFriends(hasIds ? &ids : nullptr, limit); }, success,
            failure);
}

void FBConnectHelper::sendGameRequests(const std::set<std::string>& recipients, const std::string& message,
                                       const SuccessCallback& success, int actionType, const std::string& title,
                                       const std::string& data, const FailureCallback& failure) {
    request([=] { return sendGameRequests(recipients, message, actionType, title, data); }, success, failure);
}

void FBConnectHelper::shareByDialog(const ShareLinkByDialog& content, const SuccessCallback& success,
                                    const FailureCallback& failure) {
    request([this, content] { return shareByDialog(content); }, success, failure);
}

void FBConnectHelper::shareByDialog(const ShareImageByDialog& content, const SuccessCallback& success,
                                    const FailureCallback& failure) {
    request([this, content] { return shareByDialog(content); }, success, failure);
}

void FBConnectHelper::shareByGraphApi(const ShareContentByGraph& content, const SuccessCallback& success,
                                      const FailureCallback& failure) {
    request([this, content] { return shareByGraphApi(content); }, success, failure);
}

// Checks only that someone is logged in, not which permissions were granted. In that case success
// runs before this function returns; otherwise it runs later, from the request's event, so callers
// must cope with both orders.
void FBConnectHelper::login(const std::function<void()>& success, const std::function<void()>& failure) {
    if (hasLoggedIn()) {
        if (success) success();
        return;
    }
    FBLoginReq* req = login(nullptr, true);
    req->addEventListener(kEventTypeFBReqSuccess, this, [success](WEvent*) {
        if (success) success();
    });
    if (failure) {
        req->addEventListener(kEventTypeFBReqFailed, this, [failure](WEvent*) { failure(); });
    }
}

// The event lives on this stack frame and points at the caller's text. Both must stay valid until
// onAnswer has run, so the hand-over depends on dispatchEvent not returning before then.
void FBConnectHelper::onReqSuccess(const std::string& json) {
    FBConnectAnswerEvent event(FBConnectAnswerEvent::Kind::kSuccess, &json, false);
    dispatchEvent(&event);
}

void FBConnectHelper::onReqCancel(bool clearAll) {
    FBConnectAnswerEvent event(FBConnectAnswerEvent::Kind::kCancel, nullptr, clearAll);
    dispatchEvent(&event);
}

void FBConnectHelper::onReqFailed() {
    FBConnectAnswerEvent event(FBConnectAnswerEvent::Kind::kFailed, nullptr, false);
    dispatchEvent(&event);
}

// The cast holds because this method is registered only for kEventTypeFBConnectAnswer, which the
// three onReq methods dispatch with this event class. The json pointer is read only for kSuccess,
// the one kind that sets it.
void FBConnectHelper::onAnswer(WEvent* event) {
    const auto* answer = static_cast<FBConnectAnswerEvent*>(event);
    FBReqQueue* queue = FBReqQueue::getInstance();
    switch (answer->kind) {
        case FBConnectAnswerEvent::Kind::kSuccess: queue->reqResponseSuccess(answer->json->c_str()); break;
        case FBConnectAnswerEvent::Kind::kCancel: queue->reqCancel(answer->clearAll); break;
        case FBConnectAnswerEvent::Kind::kFailed: queue->reqResponseFailed(); break;
    }
}

}  // namespace kzq
