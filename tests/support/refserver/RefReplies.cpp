/*
 * Builds the server's replies as JSON values, and reads a request only to echo it or to check its
 * purchase data. Each reply carries its type id, by which the receiver tells the messages apart.
 * The functions keep no state, so they can be called in any order and from several threads. list()
 * wraps finished replies into one, using text() to turn each into a string.
 */
#include "support/refserver/RefReplies.h"

#include <memory>

namespace testsupport {

Json::Value RefReplies::error(int code) {
    Json::Value reply;
    reply["type"] = kError;
    reply["error"] = code;
    return reply;
}

Json::Value RefReplies::serverList(int retcode, int quit, const std::string& logicServer) {
    Json::Value reply;
    reply["type"] = kServerList;
    reply["retcode"] = retcode;
    reply["quit"] = quit;
    reply["logicServer"] = logicServer;
    return reply;
}

Json::Value RefReplies::serverInfo(const std::string& version, uint32_t serverTime, const Json::Value& tuning) {
    Json::Value reply;
    reply["type"] = kServerInfo;
    reply["version"] = version;
    reply["serverTime"] = Json::UInt(serverTime);
    reply["serverConfig"] = tuning;
    return reply;
}

// Type 3 gets an App Store verdict with the transaction id; any other type is treated as Google
// Play and gets the order id. Callers must therefore pass verify requests only. A field the
// request lacks is echoed as null.
Json::Value RefReplies::verdict(const Json::Value& request, int retcode) {
    Json::Value reply;
    reply["retcode"] = retcode;
    reply["productId"] = request["productId"];
    if (request["type"].asInt() == kAppStoreVerifyRequest) {
        reply["type"] = kAppStoreVerify;
        reply["purchasePlatform"] = kAppStorePlatform;
        reply["transactionId"] = request["transactionId"];
    } else {
        reply["type"] = kGooglePlayVerify;
        reply["purchasePlatform"] = kGooglePlayPlatform;
        reply["orderId"] = request["orderId"];
    }
    return reply;
}

bool RefReplies::purchaseDataMatches(const Json::Value& request) {
    if (request["type"].asInt() != kGooglePlayVerifyRequest) return true;
    const std::string data = request["purchaseData"].asString();
    Json::Value signedData;
    std::string errors;
    // newCharReader() hands over ownership of a plain pointer, so the unique_ptr is what frees it.
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // The purchase data is JSON inside a string and needs its own parse. The isObject() test must
    // come before the lookups below, since a valid text such as 5 or [] parses but cannot be
    // indexed by key.
    if (!reader->parse(data.data(), data.data() + data.size(), &signedData, &errors) || !signedData.isObject()) {
        return false;
    }
    // Values are compared with their types, so the number 5 does not match the text "5".
    return signedData["orderId"] == request["orderId"] && signedData["productId"] == request["productId"];
}

Json::Value RefReplies::providerVerdict(const Json::Value& request, int retcode) {
    const int type = request["type"].asInt();
    // Verify types are 100 + platform, so type 106 gives platform 6, Fortumo. The reply goes out
    // under the request's own type.
    const int platform = type - kProviderVerifyBase;
    Json::Value reply;
    reply["type"] = type;
    reply["retcode"] = retcode;
    reply["purchasePlatform"] = platform;
    reply["productId"] = request["productId"];
    switch (platform) {
        case kMOLPointsWalletPlatform:
        case kMOLPointsCardPlatform:
            reply["paymentId"] = request["paymentId"];
            // Stays 0 in a refusal; ProviderDesk::verify() overwrites it with the price paid when
            // the payment is accepted.
            reply["amount"] = Json::Int64(0);
            break;
        case kFortumoPlatform:
            for (const char* key : {"paymentCode", "messageId", "price", "currency", "creditAmount", "creditName"}) {
                reply[key] = request[key];
            }
            break;
        case kBSharkPlatform: reply["orderIds"] = request["orderIds"]; break;
        // The other platforms, MyCard and CMGC among them, get only the common fields.
        default: break;
    }
    return reply;
}

// Needs no request, so a test can send a verdict for an order that was never asked about.
Json::Value RefReplies::googlePlayVerdict(int retcode, const std::string& orderId, const std::string& productId) {
    Json::Value reply;
    reply["type"] = kGooglePlayVerify;
    reply["retcode"] = retcode;
    reply["purchasePlatform"] = kGooglePlayPlatform;
    reply["productId"] = productId;
    reply["orderId"] = orderId;
    return reply;
}

// Price is display text and is not checked against the currency, which is fixed to USD, so pass a
// dollar price.
Json::Value RefReplies::googlePlayProduct(const std::string& productId, uint32_t quantity, const std::string& price) {
    Json::Value product;
    product["type"] = 0;
    product["productId"] = productId;
    product["itemId"] = 0;
    product["quantity"] = Json::UInt(quantity);
    product["originQuantity"] = Json::UInt(quantity);
    product["discount"] = 0;
    product["price"] = price;
    product["currency"] = "USD";
    product["bestValue"] = 0;
    product["showInShop"] = 1;
    product["skuType"] = "inapp";
    return product;
}

Json::Value RefReplies::googlePlayShopConfig(const std::vector<Json::Value>& products) {
    Json::Value reply;
    reply["type"] = kGooglePlayShopConfig;
    // Keeps "products" an empty list, not null, when no product is given.
    reply["products"] = Json::Value(Json::arrayValue);
    for (const Json::Value& product : products) reply["products"].append(product);
    return reply;
}

Json::Value RefReplies::adLocationConfig(int location, int platform) {
    Json::Value reply;
    reply["type"] = kAdLocationConfig;
    reply["adLocation"] = location;
    reply["adChooseAlgo"] = 1;
    // JSON object keys are text, so platform 2 is filed under "2" in both parameter objects.
    const std::string key = std::to_string(platform);
    reply["algoParams"][key] = 1;
    // The value is a string holding JSON, not a nested object, so its reader has to parse it a
    // second time.
    reply["adParams"][key] = "{\"adUnitId\": \"ref-unit\"}";
    return reply;
}

Json::Value RefReplies::adLogicConfig(int enableAdAtLevel, int location) {
    Json::Value reply;
    reply["type"] = kAdLogicConfig;
    reply["enableAdAtLevel"] = enableAdAtLevel;
    reply["scheduleAdLocation"] = location;
    reply["showAdWhenEnterForeground"] = true;
    reply["maxDelayWhenShowAd"] = 5;
    Json::Value interval;
    interval["minInterval"] = 300;
    interval["maxInterval"] = 900;
    interval["prob"] = 1;
    // Indexing creates the missing levels, which gives a list in a list: [[interval]].
    reply["scheduleAdIntervals"][0][0] = interval;
    return reply;
}

Json::Value RefReplies::list(const std::vector<Json::Value>& replies) {
    Json::Value reply;
    reply["type"] = kList;
    reply["protocols"] = Json::Value(Json::arrayValue);
    // Each element goes in as text, so a receiver parses the list first and then each entry on its
    // own. The order of replies is kept.
    for (const Json::Value& element : replies) reply["protocols"].append(text(element));
    return reply;
}

std::string RefReplies::text(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer leave out line breaks and padding, so the whole value
    // is on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

}  // namespace testsupport
