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
    // Purchase platform ids.
    static constexpr int kAppStorePlatform = 1;
    static constexpr int kGooglePlayPlatform = 2;
    static constexpr int kMOLPointsWalletPlatform = 3;
    static constexpr int kMOLPointsCardPlatform = 4;
    static constexpr int kMyCardPlatform = 5;
    static constexpr int kFortumoPlatform = 6;
    static constexpr int kBSharkPlatform = 7;
    static constexpr int kCMGCPlatform = 8;
    // Request type ids.
    static constexpr int kGetServerList = 1;
    static constexpr int kGetServerInfo = 2;
    static constexpr int kAppStoreVerifyRequest = 3;
    static constexpr int kGooglePlayVerifyRequest = 4;
    // The other payment providers' messages (purchase platforms 3 to 8), which
    // the game core does not send: numbered by this server, the same in both
    // directions. Begin requests and their answers 200 + platform (MOL only:
    // 203, 204); verify requests and their verdicts 100 + platform (103 to 108).
    static constexpr int kProviderVerifyBase = 100;
    static constexpr int kProviderBeginBase = 200;
    static constexpr int providerVerifyType(int platform) { return kProviderVerifyBase + platform; }
    static constexpr int providerBeginType(int platform) { return kProviderBeginBase + platform; }
    static bool isProviderVerifyType(int type) { return type >= 103 && type <= 108; }
    static bool isProviderBeginType(int type) { return type == 203 || type == 204; }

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
    // The retcode of a verdict on a provider's payment this server did not
    // issue, has verified already or cannot read.
    static constexpr int kUnknownPayment = 4;
    // The verdict on a provider's verify request (types 103 to 108): its
    // platform and product, and what names its payment echoed (MOL
    // "paymentId" and "amount" 0, Fortumo's six payment fields, BShark
    // "orderIds").
    static Json::Value providerVerdict(const Json::Value& request, int retcode);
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
