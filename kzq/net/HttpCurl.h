// One HTTP transfer on the calling thread through libcurl's easy interface.
// Success means the transfer completed with a final status of 200 to 299.
#pragma once

#include <cstddef>
#include <string>

namespace kzq {

class HttpCurl {
public:
    // The largest reply body taken (after content decoding); a longer one fails
    // the transfer, so a hostile or broken server cannot exhaust memory.
    static constexpr size_t kMaxResponseBytes = size_t{16} << 20;
    // Seconds allowed for the connection to be made.
    static constexpr long kConnectTimeoutSeconds = 10;
    // Redirects followed before the transfer fails.
    static constexpr long kMaxRedirects = 5;

    // libcurl's process-wide set-up; runs once, later calls return the first
    // result. Call it on the game thread before any worker starts.
    static bool globalInit();

    // GET url into response (cleared first; keeps what arrived on failure).
    // timeoutSeconds limits the whole transfer (0 or less: no limit).
    static bool get(std::string const& url, std::string& response, int timeoutSeconds);
    // POST the exact bytes of body; otherwise as get.
    static bool post(std::string const& url, std::string const& body, std::string& response, int timeoutSeconds);

private:
    static bool perform(bool isPost, std::string const& url, std::string const& body, std::string& response,
                        int timeoutSeconds);
    static size_t writeCallback(char* data, size_t size, size_t count, void* target);
};

}  // namespace kzq
