#include "kzq/platform/AdMan.h"

#include "engine/Log.h"

namespace kzq {

std::map<int, AdMan*> AdMan::_supportedAdMans;
std::set<int> AdMan::_supportedAdLocations;
std::map<int, std::unique_ptr<AdLocationMan>> AdMan::_locationMans;
WEventDispatcher AdMan::_ed;

void AdMan::getSupportedAdPlatforms(std::set<int>& platforms) {
    for (const auto& entry : _supportedAdMans) platforms.insert(entry.first);
}

AdMan* AdMan::getSupportedAdMan(int platform) {
    const auto it = _supportedAdMans.find(platform);
    return it == _supportedAdMans.end() ? nullptr : it->second;
}

void AdMan::setAdPlatformConfig(int platform, const AdPlatformConfig* config) {
    if (config == nullptr) return;
    AdMan* man = getSupportedAdMan(platform);
    if (man == nullptr) {
        engine::log("error:AdMan::setAdPlatformConfig, ad platform %d is not supported", platform);
        return;
    }
    man->setAdPlatformConfig(config);
}

void AdMan::addAdLocationConfig(const AdLocationConfig* config) {
    if (config == nullptr) return;
    const int location = config->adLocation;
    if (_supportedAdLocations.count(location) == 0) {
        engine::log("error:AdMan::addAdLocationConfig, ad location %d is not supported", location);
        return;
    }
    if (_locationMans.count(location) != 0) return;
    // Taken, such a record would keep the location without ads for the process's life.
    if (config->adChooseAlgo != AdLocationMan::kChooseByPriority &&
        config->adChooseAlgo != AdLocationMan::kChooseByWeight) {
        engine::log(
            "error:AdMan::addAdLocationConfig, ad location %d: choice algorithm %d is neither 1 nor 2, "
            "the record is refused",
            location, config->adChooseAlgo);
        return;
    }
    auto man = std::make_unique<AdLocationMan>();
    man->init(config);
    _locationMans.emplace(location, std::move(man));
}

AdLocationMan* AdMan::getAdLocationMan(int location) {
    const auto it = _locationMans.find(location);
    return it == _locationMans.end() ? nullptr : it->second.get();
}

void AdMan::loadAd(int location) {
    if (AdLocationMan* man = getAdLocationMan(location)) man->loadAd();
}

void AdMan::showAd(int location) {
    if (AdLocationMan* man = getAdLocationMan(location)) man->showAd();
}

void AdMan::onFinishLoadAd(bool success, int location, AdMan* man) {
    if (AdLocationMan* locationMan = getAdLocationMan(location)) locationMan->onFinishLoadAd(success, man);
}

}  // namespace kzq
