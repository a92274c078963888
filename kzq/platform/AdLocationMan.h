// One ad location: the networks that may serve it with their parameters, the
// choice among them by priority or weight, loading with fall-back to the next
// network, and showing. Made by kzq::AdMan for each configured location.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "kzq/platform/AdParam.h"

namespace kzq {

class AdLocationConfig;
class AdMan;

class AdLocationMan {
public:
    static constexpr int kChooseByPriority = 1;
    static constexpr int kChooseByWeight = 2;

    // Takes the server's record: a network takes part only with a priority or
    // weight of at least 1, a registered manager and parameter text that
    // decodes into its parameter record; the others are left out (an
    // undecodable text with an "error:" line).
    void init(const AdLocationConfig* config);

    // The manager of the network to load next (skipping those that failed
    // since the last fresh load), or null when none is left or the algorithm is
    // neither 1 nor 2.
    AdMan* chooseAdMan() const;
    // The usable platform of the highest priority (the lowest id among equals); 0 when none.
    int chooseAdPlatformByPriority() const;
    // A usable platform drawn by weight from kzq::Random; 0 when none.
    int chooseAdPlatformByWeight() const;
    // The network's parameters for this location, or null when it takes no part.
    const AdParam* getAdParam(int platform) const;

    // Starts preparing an ad when none is being prepared or waiting: forgets
    // earlier failures and asks the chosen network to load.
    void loadAd();
    // Hands the show request to the network in charge, loaded or not, and
    // leaves the location idle; nothing when idle.
    void showAd();
    // A network's load result. Ignored unless man is the network in charge;
    // success dispatches kzq::AdLocationLoadAdSuccessEvent on kzq::AdMan::_ed;
    // failure loads the next network at once, or, with none left, dispatches
    // kzq::AdLocationLoadAdFailedEvent and leaves the location idle.
    void onFinishLoadAd(bool success, AdMan* man);

    int getLocation() const { return location_; }
    // The network whose ad is being prepared or waits to be shown; null when idle.
    AdMan* getCurrent() const { return current_; }
    // Platform -> priority or weight of every network that takes part.
    const std::map<int, int>& getAlgoParams() const { return algoParams_; }

private:
    void loadCurrent();

    int location_ = 0;
    int chooseAlgo_ = 0;
    std::map<int, int> algoParams_;
    std::map<int, std::unique_ptr<AdParam>> params_;
    AdMan* current_ = nullptr;
    std::set<int> failedPlatforms_;
};

}  // namespace kzq
