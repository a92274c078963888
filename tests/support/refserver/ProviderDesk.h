// The reference server's side of the other payment providers (MOL wallet and
// card, MyCard, Fortumo, BShark SMS, China Mobile billing): their reference
// shops and its answers to their begin and verify requests. It verifies a
// payment once: MOL payments it began, the others' payments it has not seen,
// for products of its shops; anything else is refused (kUnknownPayment).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace testsupport {

class ProviderDesk {
public:
    // Product ids of the reference shops ("kzq.quorvane.ref." + provider + size).
    static const std::string kPrefix;

    // The reference shop configuration of purchase platform 3 to 8, as the
    // provider's configuration record reads it; null for another platform.
    static Json::Value shopConfig(int platform);
    // The shop's product with that id, or null.
    static Json::Value product(int platform, const std::string& productId);

    // The base of the MOL payment pages ("http://127.0.0.1:<logic port>").
    void setPageBase(const std::string& base);
    // The answer to a begin request (203, 204) or a verify request (103 to 108).
    Json::Value answer(const Json::Value& request);

private:
    Json::Value begin(int platform, const Json::Value& request);
    Json::Value verify(int platform, const Json::Value& request);
    // Whether the request names a payment of this server not yet verified;
    // marks it verified. amount: what a MOL payment paid.
    bool takePayment(int platform, const Json::Value& request, int64_t& amount);

    struct Begun {
        int platform = 0;
        std::string productId;
    };

    std::mutex mutex_;
    std::string pageBase_;
    uint64_t nextPayment_ = 1;
    std::map<std::string, Begun> begun_;
    std::set<std::string> seen_;
};

}  // namespace testsupport
