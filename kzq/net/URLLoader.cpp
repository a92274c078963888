/*
 * Sends a GET or POST through HttpMan and turns the reply into content, undoing encryption and
 * compression as configured. Callers set the options, then call get or post; the request callbacks
 * report back through events dispatched on the loader itself. Both outcomes end in finish, which
 * may delete the object.
 */
#include "kzq/net/URLLoader.h"

#include "engine/Log.h"
#include "kzq/core/RC4.h"
#include "kzq/core/ZLibUtil.h"
#include "kzq/net/HttpCurl.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/URLLoadEvent.h"

namespace kzq {

URLLoader* URLLoader::newInstance() { return new URLLoader(); }

URLLoader::URLLoader() = default;
URLLoader::~URLLoader() = default;

void URLLoader::setCompress(bool value) { compress = value; }

void URLLoader::setEncryptKey(const std::string& replyKey, const std::string& requestKey) {
    recvKey = replyKey;
    sendKey = requestKey;
}

void URLLoader::setAutoDelete(bool value) { autoDelete = value; }

const std::string& URLLoader::getIdentity() const { return identity; }
const std::string& URLLoader::getUrl() const { return url; }
const std::string& URLLoader::getBody() const { return body; }
const std::string& URLLoader::getContent() const { return content; }

void URLLoader::remember(const std::string& requestUrl, const std::string& requestIdentity) {
    // Without an identity of its own, a request is identified by its URL.
    identity = requestIdentity.empty() ? requestUrl : requestIdentity;
    url = requestUrl;
}

void URLLoader::get(const std::string& requestUrl, const std::string& requestIdentity, int timeout,
                    unsigned int priority) {
    remember(requestUrl, requestIdentity);
    HttpMan::getInstance()->get(url, this, timeout, priority);
}

void URLLoader::post(const std::string& requestUrl, const std::string& text, const std::string& requestIdentity,
                     int timeout, unsigned int priority) {
    remember(requestUrl, requestIdentity);
    std::string sent = text;
    // Compression comes before encryption, as encrypted bytes hardly shrink. onResponseSuccess
    // undoes the steps in reverse order.
    if (compress) {
        std::string deflated;
        if (!ZLibUtil::deflate(text, deflated)) {
            engine::log("error:URLLoader::post, compress failed, length=%zu", text.size());
            return;
        }
        sent.swap(deflated);
    }
    // RC4 is its own inverse, and a fresh object restarts the key stream for each message. An
    // empty key leaves the bytes plain.
    if (!sendKey.empty()) RC4(sendKey).crypt(sent, sent);
    body.swap(sent);
    HttpMan::getInstance()->post(url, body, this, timeout, priority);
}

void URLLoader::onRequestStart(const HttpReq& /*request*/) {
    URLLoadEvent event(kEventTypeLoadStart, this);
    dispatchEvent(&event);
}

void URLLoader::onResponseSuccess(const HttpReq& request, const std::string& reply) {
    if (!compress && recvKey.empty()) {
        content = reply;
    } else {
        std::string bytes = reply;
        if (!recvKey.empty()) RC4(recvKey).crypt(bytes, bytes);
        if (compress) {
            std::string inflated;
            // The limit bounds the unpacked size, so a small reply cannot expand without end.
            if (!ZLibUtil::inflate(bytes, inflated, HttpCurl::kMaxResponseBytes)) {
                // Empty content reported as a completed load would pass for
                // an empty file.
                engine::log("error:URLLoader, inflate failed, length=%zu", bytes.size());
                content.clear();
                onResponseFailed(request);
                // Must return at once: the failure path ends in finish, which may have deleted
                // this object.
                return;
            }
            bytes.swap(inflated);
        }
        content.swap(bytes);
    }
    finish(kEventTypeLoadComplete);
}

void URLLoader::onResponseFailed(const HttpReq& /*request*/) { finish(kEventTypeLoadFailed); }

void URLLoader::finish(const char* type) {
    // Noted first: once the listeners have run, this object may be gone.
    const bool deleteAfter = autoDelete;
    URLLoadEvent event(type, this);
    dispatchEvent(&event);
    // Deletes the loader after its listeners have run, so with auto-delete on it must come from
    // new and not be used after the final event.
    if (deleteAfter) delete this;
}

}  // namespace kzq
