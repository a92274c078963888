// The Facebook front end: starts the Facebook SDK from the channel
// configuration, and places the requests (login, profile, invitable friends,
// game requests, shares) in the serial request queue. Each request reports its
// outcome on itself (FBReqEvent); the callback forms turn that into function
// calls. The Java side's answers reach the queue on the game thread.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/FBResult.h"

namespace engine {
class Image;
}

namespace kzq {

class FBLoginReq;
class FBGetSelfInfoReq;
class FBGetInvitableFriendsReq;
class FBSendGameRequestReq;
class FBShareLinkByDialogReq;
class FBShareImageByDialogReq;
class FBShareByGraphReq;

class FBConnectHelper : public WEventDispatcher {
public:
    // What a share dialog shows; the strings go to the Java side unchanged.
    struct ShareContentByDialog {
        ShareContentByDialog() = default;
        virtual ~ShareContentByDialog() = default;
        ShareContentByDialog(const ShareContentByDialog&) = default;
        ShareContentByDialog& operator=(const ShareContentByDialog&) = default;
        // A tag the share is counted under.
        std::string ref;
    };
    struct ShareLinkByDialog : ShareContentByDialog {
        std::string contentUrl;
        std::string contentTitle;
        std::string contentDescription;
    };
    struct ShareImageByDialog : ShareContentByDialog {
        struct Image {
            // A picture to save and share; null to share url instead.
            std::shared_ptr<const engine::Image> image;
            std::string url;
            bool userGenerated = false;
        };
        std::vector<Image> images;
    };
    // An Open Graph story posted without a dialog.
    struct ShareContentByGraph {
        std::string actionType;
        std::string objectType;
        std::string objectUrl;
        std::string title;
        std::string description;
        std::string imageUrl;
        std::string message;
        std::string place;
    };

    using SuccessCallback = std::function<void(const FBResult*)>;
    using FailureCallback = std::function<void()>;
    using RequestMaker = std::function<WEventDispatcher*()>;

    // The process-wide instance, made on first use (game thread).
    static FBConnectHelper* getInstance();

    // --- the SDK ---

    // Starts the Facebook SDK with the app id and asks whether the Facebook app
    // is installed; true.
    bool initFBSDK(const char* appId);
    // The answer kept by initFBSDK; false before it or without the Java side.
    bool isFBAppInstalled() const { return _fbAppInstalled; }

    // --- the request layer: every request is made on the game thread ---

    // "public_profile", "email" and "user_friends", for reading.
    static void getDefaultPermissions(std::set<std::string>& permissions, bool& read);
    void init();
    // Java's answers; false without the Java side.
    bool hasLoggedIn() const;
    bool checkPermissions(const std::set<std::string>& permissions) const;
    // Logs out, then fails every queued request as cancelled.
    void logout();

    // Each returns the request, on which its outcome (kEventTypeFBReqSuccess or
    // kEventTypeFBReqFailed) is dispatched; the queue deletes it right after,
    // so listeners are added at once and the pointer is never kept.

    // A login with the permissions (the default ones for reading when null or
    // empty), placed ahead of every request not yet sent.
    FBLoginReq* login(const std::set<std::string>* permissions, bool read);
    FBGetSelfInfoReq* getSelfInfo();
    // excludedIds (copied; none when null) and limit go to the Java side as given.
    FBGetInvitableFriendsReq* getInvitableFriends(const std::set<std::string>* excludedIds, int limit);
    FBSendGameRequestReq* sendGameRequests(const std::set<std::string>& recipients, const std::string& message,
                                           int actionType, const std::string& title, const std::string& data);
    FBShareLinkByDialogReq* shareByDialog(const ShareLinkByDialog& content);
    FBShareImageByDialogReq* shareByDialog(const ShareImageByDialog& content);
    FBShareByGraphReq* shareByGraphApi(const ShareContentByGraph& content);

    // --- the callback forms ---

    // Calls maker (which places one request and returns it) and calls success
    // with the result on its success and, when not empty, failure on its failure.
    void request(const RequestMaker& maker, const SuccessCallback& success, const FailureCallback& failure);
    void getSelfInfo(const SuccessCallback& success, const FailureCallback& failure);
    void getInvitableFriends(const SuccessCallback& success, const std::set<std::string>* excludedIds, int limit,
                             const FailureCallback& failure);
    void sendGameRequests(const std::set<std::string>& recipients, const std::string& message,
                          const SuccessCallback& success, int actionType, const std::string& title,
                          const std::string& data, const FailureCallback& failure);
    void shareByDialog(const ShareLinkByDialog& content, const SuccessCallback& success,
                       const FailureCallback& failure);
    void shareByDialog(const ShareImageByDialog& content, const SuccessCallback& success,
                       const FailureCallback& failure);
    void shareByGraphApi(const ShareContentByGraph& content, const SuccessCallback& success,
                         const FailureCallback& failure);
    // Logged in already: success at once, nothing queued. Else a default login
    // whose outcome calls success or (when not empty) failure.
    void login(const std::function<void()>& success, const std::function<void()>& failure);

    // --- the Java side's answers to the current request, called by the
    // natives on any thread; each is handed to the game thread, where the
    // queue applies it ---

    void onReqSuccess(const std::string& json);
    void onReqCancel(bool clearAll);
    void onReqFailed();

private:
    FBConnectHelper();
    // The hand-over's game-thread end.
    void onAnswer(WEvent* event);

    static bool _fbAppInstalled;
};

}  // namespace kzq
