// The channel configuration: which store channel this build is released on and
// which platform services it starts, with their identifiers. A game derives it
// to add its own fields; the applied record is KZQConfigMan::_kzqConfig.
#pragma once

#include <set>
#include <string>

#include "kzq/core/JsonStreamObj.h"
#include "kzq/platform/AppsFlyerConfig.h"
#include "kzq/platform/FacebookConfig.h"
#include "kzq/platform/RateConfig.h"
#include "kzq/platform/UMengShareConfig.h"

namespace kzq {

class KZQConfig : public JsonStreamObj {
public:
    KZQConfig() = default;
    ~KZQConfig() override = default;

    // The app's id towards the game server.
    int appId = 0;
    // The release channel, a ReleasePlatform id.
    int releasePlatform = 0;
    // The app's id in its store.
    std::string marketAppId;
    UMengShareConfig umengShareConfig;
    // PurchasePlatform ids whose shop managers start.
    std::set<int> supportPurchasePlatforms;
    // Ad platform ids whose ad managers start, and the ad locations they serve.
    std::set<int> supportAdPlatforms;
    std::set<int> supportAdLocations;
    // Kept for readers; the library starts nothing from it.
    std::set<int> supportSocialConnectPlatforms;
    // Empty: no Flurry.
    std::string flurryAppKey;
    FacebookConfig facebookConfig;
    // Empty: no TalkingData.
    std::string talkingGameAppId;
    AppsFlyerConfig appsFlyerConfig;
    RateConfig rateConfig;
    bool enableLeaderboard = false;

    // Keys, in field order: "appId", "releasePlatform", "marketAppId",
    // "umengShareConfig", "supportPurchasePlatforms", "supportAdPlatforms",
    // "supportAdLocations", "supportSocialConnectPlatforms", "flurryAppKey",
    // "facebookConfig", "talkingGameAppId", "appsFlyerConfig", "rateConfig",
    // "enableLeaderboard". Decoding reads every key: a missing scalar or string
    // reads 0, false or "", a missing container stays as it was, and a missing
    // sub-record reads as all zero (its constructed values do not survive).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
