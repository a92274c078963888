// The applied channel configuration and the start of the platform services it
// enables. Static members only; used on the game thread during start-up, read
// (never changed) afterwards.
#pragma once

namespace kzq {

class KZQConfig;

class KZQConfigMan {
public:
    // Checks the record's release channel against _targetPlatform, keeps the
    // record and starts the services it enables, in a fixed order: Facebook,
    // rating, leaderboard, Flurry, Facebook analytics, TalkingData, AppsFlyer,
    // sharing, ad managers, shop managers (Google Play activated). The services'
    // own results are ignored. False, with nothing started and _kzqConfig
    // unchanged, for a null record or a channel not valid for the target. The
    // caller keeps the record alive for the life of the process.
    static bool initKZQConfig(const KZQConfig* config);

    // The platform of this build, a TargetPlatform id (Android).
    static int _targetPlatform;
    // The applied record; null until initKZQConfig succeeds. Not owned.
    static const KZQConfig* _kzqConfig;

private:
    static void startAnalytics(const KZQConfig& config);
    static void startAdManagers(const KZQConfig& config);
    static void startShopManagers(const KZQConfig& config);
};

}  // namespace kzq
