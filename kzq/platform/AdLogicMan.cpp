#include "kzq/platform/AdLogicMan.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzq/core/Random.h"
#include "kzq/platform/AdLocationLoadAdSuccessEvent.h"
#include "kzq/platform/AdMan.h"

namespace kzq {
namespace {

constexpr const char* kScheduleAdKey = "AdLogicMan::scheduleAd";
constexpr const char* kDoShowAdKey = "AdLogicMan::doShowAd";
// The server's delay counts in tenths of a second.
constexpr float kDelayStepSeconds = 0.1f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Raises what would make the timer fire every frame or draw from an inverted
// range; false when a row is missing, as the schedule could not run at all.
bool checkIntervals(std::vector<std::vector<ScheduleAdInterval>>& rows) {
    if (rows.empty()) {
        engine::log("error:AdLogicMan::setConfig, the interval table has no rows, the configuration is refused");
        return false;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].empty()) {
            engine::log("error:AdLogicMan::setConfig, interval row %zu is empty, the configuration is refused", r);
            return false;
        }
        for (size_t e = 0; e < rows[r].size(); ++e) {
            ScheduleAdInterval& entry = rows[r][e];
            const ScheduleAdInterval sent = entry;
            entry.minInterval = std::max(entry.minInterval, AdLogicMan::kMinScheduleWaitSeconds);
            entry.maxInterval = std::max(entry.maxInterval, entry.minInterval);
            entry.prob = std::max(entry.prob, 0);
            if (entry.minInterval != sent.minInterval || entry.maxInterval != sent.maxInterval ||
                entry.prob != sent.prob) {
                engine::log(
                    "error:AdLogicMan::setConfig, interval row %zu entry %zu (min %d s, max %d s, weight %d) "
                    "raised to (min %d s, max %d s, weight %d)",
                    r, e, sent.minInterval, sent.maxInterval, sent.prob, entry.minInterval, entry.maxInterval,
                    entry.prob);
            }
        }
    }
    return true;
}

}  // namespace

AdLogicMan* AdLogicMan::getInstance() {
    static AdLogicMan instance;
    return &instance;
}

AdLogicMan::~AdLogicMan() { AdMan::_ed.removeAllForListener(this); }

void AdLogicMan::setConfig(const AdLogicConfig& config) {
    if (configured_) return;
    AdLogicConfig checked = config;
    if (!checkIntervals(checked.scheduleAdIntervals)) return;
    config_ = checked;
    if (AdMan::getAdLocationMan(config_.scheduleAdLocation) == nullptr) return;
    configured_ = true;
    AdMan::_ed.addEventListener(kEventTypeAdLocationLoadAdSuccess, this, &AdLogicMan::onAdLoadedSuccess);
    if (enabled_) {
        AdMan::loadAd(config_.scheduleAdLocation);
        scheduleAd(true);
    }
}

void AdLogicMan::enableAd(bool enable, bool resetCount) {
    if (enable == enabled_) return;
    enabled_ = enable;
    if (enable) {
        if (configured_) {
            AdMan::loadAd(config_.scheduleAdLocation);
            scheduleAd(true);
        }
        if (resetCount) {
            shownCount_ = 0;
            loadedMark_ = 0;
        }
    } else if (configured_) {
        scheduleAd(false);
    }
}

void AdLogicMan::showAd(int location) {
    if (!enabled_) return;
    if (configured_ && location == config_.scheduleAdLocation) {
        if (shownCount_ < loadedMark_) ++shownCount_;
        scheduleAd(true);
    }
    doShowAd(location, false);
}

void AdLogicMan::onAppEnterForeground() {
    if (enabled_ && configured_ && config_.showAdWhenEnterForeground) doShowAd(config_.scheduleAdLocation, true);
}

void AdLogicMan::loadAd(int location) {
    if (enabled_) AdMan::loadAd(location);
}

bool AdLogicMan::isAdLocationEnabled(int location) const {
    return enabled_ && AdMan::getAdLocationMan(location) != nullptr;
}

void AdLogicMan::scheduleAd(bool on) {
    if (!on) {
        scheduler()->unschedule(kScheduleAdKey, this);
        return;
    }
    const float wait = static_cast<float>(getScheduleAdInterval());
    scheduler()->schedule([this](float) { showAd(config_.scheduleAdLocation); }, this, kScheduleAdKey, wait, false);
}

int AdLogicMan::getScheduleAdInterval() const {
    const auto& rows = config_.scheduleAdIntervals;
    const size_t index = std::min(static_cast<size_t>(std::max(shownCount_, 0)), rows.size() - 1);
    const std::vector<ScheduleAdInterval>& row = rows[index];
    std::vector<uint32_t> weights;
    weights.reserve(row.size());
    for (const ScheduleAdInterval& entry : row) weights.push_back(static_cast<uint32_t>(entry.prob));
    const ScheduleAdInterval& chosen = row[Random::i32RandomUniformSelect(weights)];
    return static_cast<int>(
        Random::i32RandomUniform(static_cast<uint32_t>(chosen.minInterval), static_cast<uint32_t>(chosen.maxInterval)));
}

void AdLogicMan::doShowAd(int location, bool force) {
    const int maxDelay = config_.maxDelayWhenShowAd;
    if (maxDelay <= 0 && !force) {
        AdMan::showAd(location);
        AdMan::loadAd(location);
        return;
    }
    const uint64_t tenths = maxDelay > 1 ? Random::i64RandomUniform(1, static_cast<uint64_t>(maxDelay)) : 1;
    // A pending show keeps its location and only takes the new delay.
    if (!scheduler()->isScheduled(kDoShowAdKey, this)) delayedLocation_ = location;
    scheduler()->schedule([this](float) { onDelayedShow(); }, this, kDoShowAdKey,
                          kDelayStepSeconds * static_cast<float>(tenths), 0, 0.0f, false);
}

void AdLogicMan::onDelayedShow() {
    scheduler()->unschedule(kDoShowAdKey, this);
    AdMan::showAd(delayedLocation_);
    AdMan::loadAd(delayedLocation_);
}

void AdLogicMan::onAdLoadedSuccess(WEvent* event) {
    const auto* loaded = static_cast<AdLocationLoadAdSuccessEvent*>(event);
    if (configured_ && loaded->location == config_.scheduleAdLocation) loadedMark_ = shownCount_ + 1;
}

}  // namespace kzq
