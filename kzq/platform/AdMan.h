// An ad network's manager, and through its statics the registry of the
// networks this build supports and of the ad locations the server configures.
// Game thread only.
#pragma once

#include <map>
#include <set>

#include "kzq/platform/AdLocationConfig.h"

namespace kzq {

class AdPlatformConfig;

class AdMan {
public:
    // The network's start-up.
    virtual void init() = 0;
    // Its ad platform id (1 AdMob, 2 Amazon Ads, 3 Chartboost, 6 MoPub).
    virtual int getAdPlatform() const = 0;
    // The server's account values for the network; nothing by default.
    virtual void setAdPlatformConfig(const AdPlatformConfig* config) { (void)config; }

    // Adds the id of every registered network (ascending).
    static void getSupportedAdPlatforms(std::set<int>& platforms);
    // The registered manager of a platform, or null.
    static AdMan* getSupportedAdMan(int platform);
    // Hands the record to the registered manager of platform; nothing when none is.
    static void setAdPlatformConfig(int platform, const AdPlatformConfig* config);
    // Takes a location's configuration: ignored for a location outside
    // _supportedAdLocations or one configured before (the first stays).
    static void addAdLocationConfig(const AdLocationConfig* config);
    // The configuration in force for a location, or null.
    static const AdLocationConfig* getAdLocationConfig(int location);

    // Ad platform id -> network manager, filled at start-up from the channel.
    static std::map<int, AdMan*> _supportedAdMans;
    // The valid ad location ids, from the channel.
    static std::set<int> _supportedAdLocations;

protected:
    AdMan() = default;
    ~AdMan() = default;

private:
    // TODO(platform services): not built yet; each configured location gets its
    // own manager that picks, loads and shows a network's ad. Until then the
    // first configuration of each location is only kept.
    static std::map<int, AdLocationConfig> _locationConfigs;
};

}  // namespace kzq
