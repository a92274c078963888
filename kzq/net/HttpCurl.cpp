#include "kzq/net/HttpCurl.h"

#include <curl/curl.h>

#include <new>

#include "engine/Log.h"

namespace kzq {
namespace {

constexpr const char* kAcceptedEncodings = "deflate,gzip";
// Neither the first URL nor a redirect may leave HTTP: no file://, no other scheme.
constexpr const char* kAllowedProtocols = "http,https";
// A URL without a scheme (the gateway's and the logic server's usual form) is
// plain HTTP, whatever its host name begins with.
constexpr const char* kDefaultProtocol = "http";
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;

// Frees the easy handle on every path out of a transfer.
class EasyHandle {
public:
    EasyHandle() : curl_(curl_easy_init()) {}
    ~EasyHandle() {
        if (curl_ != nullptr) curl_easy_cleanup(curl_);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* get() const { return curl_; }

private:
    CURL* curl_;
};

}  // namespace

bool HttpCurl::globalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) engine::log("error:HttpCurl::globalInit, curl_global_init failed");
    return ok;
}

bool HttpCurl::get(std::string const& url, std::string& response, int timeoutSeconds) {
    return perform(false, url, std::string(), response, timeoutSeconds);
}

bool HttpCurl::post(std::string const& url, std::string const& body, std::string& response, int timeoutSeconds) {
    return perform(true, url, body, response, timeoutSeconds);
}

size_t HttpCurl::writeCallback(char* data, size_t size, size_t count, void* target) {
    // Reporting fewer bytes than given aborts the transfer.
    if (target == nullptr) return 0;
    auto* response = static_cast<std::string*>(target);
    const size_t bytes = size * count;
    if (bytes > kMaxResponseBytes - response->size()) return 0;
    try {
        response->append(data, bytes);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return bytes;
}

bool HttpCurl::perform(bool isPost, std::string const& url, std::string const& body, std::string& response,
                       int timeoutSeconds) {
    response.clear();
    EasyHandle handle;
    CURL* curl = handle.get();
    if (curl == nullptr) {
        engine::log("error:HttpCurl, curl_easy_init failed, url=%s", url.c_str());
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, kAcceptedEncodings);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpCurl::writeCallback);
    if (isPost) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 0));
    if (isPost) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    // Bounds on what the network may make us do.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, kDefaultProtocol);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    // A redirected POST is sent again as a POST with its body (curl would turn
    // a 301 or 302 into a GET); 303 keeps its meaning of "fetch with GET".
    curl_easy_setopt(curl, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
    // Peer and host verification are libcurl's defaults; stated so that no
    // later change turns them off by accident.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        engine::log("error:HttpCurl, transfer failed, code=%d (%s), url=%s", static_cast<int>(code),
                    curl_easy_strerror(code), url.c_str());
        return false;
    }
    long status = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) {
        engine::log("error:HttpCurl, no response code, url=%s", url.c_str());
        return false;
    }
    if (status < kFirstSuccessStatus || status > kLastSuccessStatus) {
        engine::log("error:HttpCurl, status=%ld, url=%s", status, url.c_str());
        return false;
    }
    return true;
}

}  // namespace kzq
