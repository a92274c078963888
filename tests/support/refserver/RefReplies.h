// The reference server's replies, built by hand as JSON objects with the keys
// the game server sends, for the session tests to compose their answers.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class RefReplies {
public:
    // Reply type ids.
    static constexpr int kError = 1;
    static constexpr int kList = 2;
    static constexpr int kServerList = 3;
    static constexpr int kServerInfo = 4;
    static constexpr int kAppStoreVerify = 5;
    static constexpr int kGooglePlayVerify = 6;
    static constexpr int kGooglePlayShopConfig = 8;
    static constexpr int kAdLocationConfig = 9;
    static constexpr int kAdLogicConfig = 12;
    // Request type ids.
    static constexpr int kGetServerList = 1;
    static constexpr int kGetServerInfo = 2;
    static constexpr int kAppStoreVerifyRequest = 3;
    static constexpr int kGooglePlayVerifyRequest = 4;

    static Json::Value error(int code);
    static Json::Value serverList(int retcode, int quit, const std::string& logicServer);
    static Json::Value serverInfo(const std::string& version, uint32_t serverTime, const Json::Value& tuning);
    // The verdict on a verify request (type 3 or 4): its product and order (or
    // transaction) echoed, under its purchase platform (1 or 2).
    static Json::Value verdict(const Json::Value& request, int retcode);
    // Whether a verify request's signed purchase data names its own order and
    // product, as the store writes it (App Store requests carry none: true).
    static bool purchaseDataMatches(const Json::Value& request);
    // The retcode of a verdict on purchase data that does not match its request.
    static constexpr int kForgedPurchase = 3;
    // A verdict naming any order and product.
    static Json::Value googlePlayVerdict(int retcode, const std::string& orderId, const std::string& productId);
    // A Google Play coin package and the shop configuration holding some.
    static Json::Value googlePlayProduct(const std::string& productId, uint32_t quantity, const std::string& price);
    static Json::Value googlePlayShopConfig(const std::vector<Json::Value>& products);
    static Json::Value adLocationConfig(int location, int platform);
    static Json::Value adLogicConfig(int enableAdAtLevel, int location);
    // Several replies as one: each element the compact JSON text of a reply.
    static Json::Value list(const std::vector<Json::Value>& replies);

    // Compact JSON text of a value.
    static std::string text(const Json::Value& value);
};

}  // namespace testsupport
