#include "kzq/platform/KZQConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void KZQConfig::encode(JsonStream& stream) const {
    stream.push("appId", appId)
        .push("releasePlatform", releasePlatform)
        .push("marketAppId", marketAppId)
        .push("umengShareConfig", umengShareConfig)
        .push("supportPurchasePlatforms", supportPurchasePlatforms)
        .push("supportAdPlatforms", supportAdPlatforms)
        .push("supportAdLocations", supportAdLocations)
        .push("supportSocialConnectPlatforms", supportSocialConnectPlatforms)
        .push("flurryAppKey", flurryAppKey)
        .push("facebookConfig", facebookConfig)
        .push("talkingGameAppId", talkingGameAppId)
        .push("appsFlyerConfig", appsFlyerConfig)
        .push("rateConfig", rateConfig)
        .push("enableLeaderboard", enableLeaderboard);
}

void KZQConfig::decode(const JsonStream& stream) {
    stream.pop("appId", appId)
        .pop("releasePlatform", releasePlatform)
        .pop("marketAppId", marketAppId)
        .pop("umengShareConfig", umengShareConfig)
        .pop("supportPurchasePlatforms", supportPurchasePlatforms)
        .pop("supportAdPlatforms", supportAdPlatforms)
        .pop("supportAdLocations", supportAdLocations)
        .pop("supportSocialConnectPlatforms", supportSocialConnectPlatforms)
        .pop("flurryAppKey", flurryAppKey)
        .pop("facebookConfig", facebookConfig)
        .pop("talkingGameAppId", talkingGameAppId)
        .pop("appsFlyerConfig", appsFlyerConfig)
        .pop("rateConfig", rateConfig)
        .pop("enableLeaderboard", enableLeaderboard);
}

}  // namespace kzq
