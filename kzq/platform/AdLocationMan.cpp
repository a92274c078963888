#include "kzq/platform/AdLocationMan.h"

#include <cstdint>

#include "engine/Log.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/Random.h"
#include "kzq/platform/AdLocationConfig.h"
#include "kzq/platform/AdLocationLoadAdFailedEvent.h"
#include "kzq/platform/AdLocationLoadAdSuccessEvent.h"
#include "kzq/platform/AdMan.h"
#include "kzq/platform/AdPlatform.h"

namespace kzq {
namespace {

// Priorities and weights below this leave a network out.
constexpr int kLeastAlgoParam = 1;

}  // namespace

void AdLocationMan::init(const AdLocationConfig* config) {
    current_ = nullptr;
    location_ = config->adLocation;
    chooseAlgo_ = config->adChooseAlgo;
    if (chooseAlgo_ != kChooseByPriority && chooseAlgo_ != kChooseByWeight) {
        engine::log(
            "error:AdLocationMan::init, location %d: choice algorithm %d is neither 1 nor 2, no network is chosen",
            location_, chooseAlgo_);
    }
    for (const auto& entry : config->adParams) {
        const int platform = entry.first;
        const auto value = config->algoParams.find(platform);
        if (value == config->algoParams.end() || value->second < kLeastAlgoParam) continue;
        const AdMan* man = AdMan::getSupportedAdMan(platform);
        if (man == nullptr) continue;
        std::unique_ptr<AdParam> param = man->createAdParam();
        if (param == nullptr || !JsonStreamCoder::getDefaultInstance()->decode(entry.second, *param)) {
            engine::log(
                "error:AdLocationMan::init, location %d: parameters of platform %d do not decode, "
                "the network is left out",
                location_, platform);
            continue;
        }
        algoParams_[platform] = value->second;
        params_[platform] = std::move(param);
    }
}

AdMan* AdLocationMan::chooseAdMan() const {
    int platform = AdPlatform::kNone;
    if (chooseAlgo_ == kChooseByWeight) {
        platform = chooseAdPlatformByWeight();
    } else if (chooseAlgo_ == kChooseByPriority) {
        platform = chooseAdPlatformByPriority();
    }
    return platform == AdPlatform::kNone ? nullptr : AdMan::getSupportedAdMan(platform);
}

int AdLocationMan::chooseAdPlatformByPriority() const {
    int best = -1;
    int chosen = AdPlatform::kNone;
    for (const auto& entry : algoParams_) {
        if (failedPlatforms_.count(entry.first) != 0) continue;
        if (entry.second > best) {
            best = entry.second;
            chosen = entry.first;
        }
    }
    return chosen;
}

int AdLocationMan::chooseAdPlatformByWeight() const {
    std::map<int, uint32_t> weights;
    for (const auto& entry : algoParams_) {
        if (failedPlatforms_.count(entry.first) == 0) weights[entry.first] = static_cast<uint32_t>(entry.second);
    }
    if (weights.empty()) return AdPlatform::kNone;
    return Random::i32RandomUniformSelect(weights)->first;
}

const AdParam* AdLocationMan::getAdParam(int platform) const {
    const auto it = params_.find(platform);
    return it == params_.end() ? nullptr : it->second.get();
}

void AdLocationMan::loadAd() {
    if (current_ != nullptr) return;
    failedPlatforms_.clear();
    current_ = chooseAdMan();
    loadCurrent();
}

void AdLocationMan::showAd() {
    if (current_ == nullptr) return;
    AdMan* man = current_;
    // Idle before the network runs: a show that reports back at once finds the
    // location ready for its next load.
    current_ = nullptr;
    man->showAd(location_, getAdParam(man->getAdPlatform()));
}

void AdLocationMan::onFinishLoadAd(bool success, AdMan* man) {
    if (man == nullptr || man != current_) return;
    if (success) {
        AdLocationLoadAdSuccessEvent event(location_, current_, getAdParam(current_->getAdPlatform()));
        AdMan::_ed.dispatchEvent(&event);
        return;
    }
    failedPlatforms_.insert(man->getAdPlatform());
    current_ = chooseAdMan();
    if (current_ != nullptr) {
        loadCurrent();
        return;
    }
    AdLocationLoadAdFailedEvent event(location_);
    AdMan::_ed.dispatchEvent(&event);
}

void AdLocationMan::loadCurrent() {
    if (current_ != nullptr) current_->loadAd(location_, getAdParam(current_->getAdPlatform()));
}

}  // namespace kzq
