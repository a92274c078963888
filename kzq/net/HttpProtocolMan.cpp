#include "kzq/net/HttpProtocolMan.h"

#include "engine/Log.h"
#include "kzq/core/RC4.h"
#include "kzq/core/ZLibUtil.h"
#include "kzq/net/HttpCurl.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolCoder.h"

namespace kzq {

HttpProtocolMan::HttpProtocolMan() = default;
HttpProtocolMan::~HttpProtocolMan() = default;

void HttpProtocolMan::post(const std::string& url, const Protocol* message, int timeoutSeconds) {
    if (coder == nullptr) {
        engine::log("error:HttpProtocolMan::post, no coder");
        return;
    }
    std::string body;
    coder->encode(message, body);
    if (compress) {
        std::string deflated;
        if (!ZLibUtil::deflate(body, deflated)) {
            engine::log("error:HttpProtocolMan::post, compress failed, length=%zu", body.size());
            return;
        }
        body.swap(deflated);
    }
    if (!sendKey.empty()) RC4(sendKey).crypt(body, body);
    if (body.size() > kMaxBodyBytes) {
        engine::log("error:HttpProtocolMan::post, protocol length invalid, length=%zu", body.size());
        return;
    }
    HttpMan::getInstance()->post(url, body, this, timeoutSeconds, kProtocolPriority);
}

void HttpProtocolMan::get(const std::string& url, int timeoutSeconds) {
    HttpMan::getInstance()->get(url, this, timeoutSeconds, kProtocolPriority);
}

void HttpProtocolMan::onResponseSuccess(const HttpReq& request, const std::string& reply) {
    std::string bytes = reply;
    if (!recvKey.empty()) RC4(recvKey).crypt(bytes, bytes);
    if (compress) {
        std::string inflated;
        // A stream that does not inflate, or inflates past the bound, leaves
        // nothing to decode.
        if (!ZLibUtil::inflate(bytes, inflated, HttpCurl::kMaxResponseBytes)) inflated.clear();
        bytes.swap(inflated);
    }
    Protocol* message = coder != nullptr ? coder->decode(bytes) : nullptr;
    if (message == nullptr) {
        engine::log("error:HttpProtocolMan, received invalid protocol");
        onResponseFailed(request);
        return;
    }
    onResponseSuccess(request, message);
}

void HttpProtocolMan::onResponseFailed(const HttpReq& /*request*/) {}

void HttpProtocolMan::onResponseSuccess(const HttpReq& /*request*/, Protocol* message) { delete message; }

}  // namespace kzq
