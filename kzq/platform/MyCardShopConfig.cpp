/*
 * Turns the MyCard configuration into JSON and back; the encoded text contains companySecurityKey,
 * so the rule against logging covers that text too.
 */
#include "kzq/platform/MyCardShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MyCardShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products)
        .push("gameId", gameId)
        .push("companySecurityKey", companySecurityKey)
        .push("isTestServer", static_cast<unsigned char>(isTestServer))
        .push("activeLevel", activeLevel)
        .push("icon", icon);
}

void MyCardShopConfig::decode(const JsonStream& stream) {
    // Read through a local that starts at 0, the value that does not select the test server.
    unsigned char test = 0;
    stream.pop("products", products)
        .pop("gameId", gameId)
        .pop("companySecurityKey", companySecurityKey)
        .pop("isTestServer", test)
        .pop("activeLevel", activeLevel)
        .pop("icon", icon);
    isTestServer = test;
}

}  // namespace kzq
