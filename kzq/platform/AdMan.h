// An ad network's manager, and through its statics the registry of the
// networks this build supports and of the ad locations the server configures,
// with the dispatcher of the locations' load results. Game thread only.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/AdLocationConfig.h"
#include "kzq/platform/AdLocationMan.h"
#include "kzq/platform/AdParam.h"

namespace kzq {

class AdPlatformConfig;

class AdMan {
public:
    // The network's start-up (listeners on its bridge, its Java side).
    virtual void init() = 0;
    // Its ad platform id (kzq::AdPlatform).
    virtual int getAdPlatform() const = 0;
    // The server's account values for the network; nothing by default.
    virtual void setAdPlatformConfig(const AdPlatformConfig* config) { (void)config; }
    // A new, empty parameter record of the network's class.
    virtual std::unique_ptr<AdParam> createAdParam() const = 0;
    // Starts preparing an ad for the location; the network reports the end
    // through onFinishLoadAd. A null parameter or one of another network's
    // class: nothing.
    virtual void loadAd(int location, const AdParam* param) = 0;
    // Shows the ad prepared for the location; the same parameter rule.
    virtual void showAd(int location, const AdParam* param) = 0;

    // Adds the id of every registered network.
    static void getSupportedAdPlatforms(std::set<int>& platforms);
    // The registered manager of a platform, or null.
    static AdMan* getSupportedAdMan(int platform);
    // Hands the record to the registered manager of platform; nothing (an
    // "error:" line) when none is.
    static void setAdPlatformConfig(int platform, const AdPlatformConfig* config);
    // Makes the manager of a location from the server's record. Ignored for a
    // location outside _supportedAdLocations or an algorithm other than 1 or 2
    // (an "error:" line each), and for a location configured before: the first
    // record taken stays for the process's life.
    static void addAdLocationConfig(const AdLocationConfig* config);
    // The location's manager, or null.
    static AdLocationMan* getAdLocationMan(int location);
    // Prepare and show at a location; nothing when it has no manager.
    static void loadAd(int location);
    static void showAd(int location);
    // A network's load result for a location, from the network managers;
    // nothing when the location has no manager.
    static void onFinishLoadAd(bool success, int location, AdMan* man);

    // Ad platform id -> network manager, filled at start-up from the channel.
    static std::map<int, AdMan*> _supportedAdMans;
    // The valid ad location ids, from the channel.
    static std::set<int> _supportedAdLocations;
    // Location id -> its manager, made from the server's first record for it.
    static std::map<int, std::unique_ptr<AdLocationMan>> _locationMans;
    // Where the locations dispatch kzq::AdLocationLoadAdSuccessEvent and
    // kzq::AdLocationLoadAdFailedEvent.
    static WEventDispatcher _ed;

protected:
    AdMan() = default;
    ~AdMan() = default;
};

}  // namespace kzq
