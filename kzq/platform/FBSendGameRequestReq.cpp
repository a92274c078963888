/*
 * Sends a game request through the Java bridge and reads the request id and recipients from the
 * JSON answer into result_.
 */
#include "kzq/platform/FBSendGameRequestReq.h"

#include <utility>

#include "kzq/android/FacebookBridge.h"

namespace kzq {

FBSendGameRequestReq::FBSendGameRequestReq(std::set<std::string> recipients, std::string message, int actionType,
                                           std::string title, std::string data)
    : recipients_(std::move(recipients)),
      message_(std::move(message)),
      title_(std::move(title)),
      data_(std::move(data)),
      actionType_(actionType) {}

bool FBSendGameRequestReq::doSubmit() {
    kzq_android_fb_connect_gameRequest(recipients_, title_, message_, data_, actionType_);
    return true;
}

bool FBSendGameRequestReq::onResponse(const char* json) {
    Json::Value root;
    if (!parseResult(json, root)) return false;
    result_.requestId = stringOf(root, "requestId");
    result_.recipients.clear();
    const Json::Value& recipients = memberOf(root, "recipients");
    // A missing or non-array recipient list still counts as success, with the set left empty.
    if (!recipients.isArray()) return true;
    for (const Json::Value& recipient : recipients) {
        // JsonCpp converts null to an empty string, so null needs its own test; arrays and objects
        // are not convertible and are skipped, while a number such as 42 is kept as "42".
        if (recipient.isConvertibleTo(Json::stringValue) && !recipient.isNull()) {
            result_.recipients.insert(recipient.asString());
        }
    }
    return true;
}

}  // namespace kzq
