#include "kzq/platform/AdMan.h"

namespace kzq {

std::map<int, AdMan*> AdMan::_supportedAdMans;
std::set<int> AdMan::_supportedAdLocations;
std::map<int, AdLocationConfig> AdMan::_locationConfigs;

void AdMan::getSupportedAdPlatforms(std::set<int>& platforms) {
    for (const auto& entry : _supportedAdMans) platforms.insert(entry.first);
}

AdMan* AdMan::getSupportedAdMan(int platform) {
    const auto it = _supportedAdMans.find(platform);
    return it == _supportedAdMans.end() ? nullptr : it->second;
}

void AdMan::setAdPlatformConfig(int platform, const AdPlatformConfig* config) {
    AdMan* man = getSupportedAdMan(platform);
    if (man != nullptr) man->setAdPlatformConfig(config);
}

void AdMan::addAdLocationConfig(const AdLocationConfig* config) {
    if (config == nullptr || _supportedAdLocations.count(config->adLocation) == 0) return;
    _locationConfigs.emplace(config->adLocation, *config);
}

const AdLocationConfig* AdMan::getAdLocationConfig(int location) {
    const auto it = _locationConfigs.find(location);
    return it == _locationConfigs.end() ? nullptr : &it->second;
}

}  // namespace kzq
