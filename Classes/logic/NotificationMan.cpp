/*
 * Picks the notifications that are due and works out the shop discount, both from the same configs
 * and the same checkEffective test. A launch or activation goes through checkNotify, which tests
 * timing bits, window and saved counts, calls doNotify and then records the showing. checkDiscount
 * ignores timing bits and counts, and publishes its result here and in kzq::ShopMan. Both return
 * early until Game reports the server time ready, because windows and limits are measured on the
 * game clock.
 */
#include "logic/NotificationMan.h"

#include <ctime>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/platform/ShopMan.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/Notification.h"
#include "view/DiscountPopup.h"

namespace {

constexpr int kPopupZOrder = 999;
constexpr int kNoDiscount = 100;

// Compares year and day of year in the device's time zone, so a day ends at local midnight and not
// after 24 hours: 23:59 and 00:01 fall on different days.
bool sameLocalDay(uint32_t a, uint32_t b) {
    const time_t ta = static_cast<time_t>(a);
    const time_t tb = static_cast<time_t>(b);
    struct tm la {};
    struct tm lb {};
    localtime_r(&ta, &la);
    localtime_r(&tb, &lb);
    return la.tm_year == lb.tm_year && la.tm_yday == lb.tm_yday;
}

uint32_t gameClock32() { return static_cast<uint32_t>(Game::getInstance()->getGameTime()); }

}  // namespace

NotificationMan* NotificationMan::getInstance() {
    static NotificationMan instance;
    return &instance;
}

// Replacing a config assigns into the existing map entry, so a discountConfig pointing at it stays
// valid. The counts already saved for the id are kept.
void NotificationMan::addNotificationConfig(const Notification& record) {
    notificationConfigs[record.notifyId] = NotificationConfig::from(record);
}

void NotificationMan::removeNotification(int notifyId) {
    const auto it = notificationConfigs.find(notifyId);
    if (it != notificationConfigs.end()) {
        // discountConfig points into the map, so it has to be cleared before the erase would leave
        // it dangling.
        if (discountConfig == &it->second) discountConfig = nullptr;
        notificationConfigs.erase(it);
    }
    notificationDatas.erase(notifyId);
}

void NotificationMan::notifyOnLaunch(engine::Node* parent) { checkNotify(kNotificationTimingLaunch, parent); }

void NotificationMan::notifyOnActive(engine::Node* parent) { checkNotify(kNotificationTimingActive, parent); }

void NotificationMan::checkNotify(int timing, engine::Node* parent) {
    if (!Game::getInstance()->serverTimeReady) return;
    // A popup's action may change the configs: walk a copy.
    const std::map<int, NotificationConfig> configs = notificationConfigs;
    for (const auto& [notifyId, config] : configs) {
        if ((config.notifyTiming & timing) == 0 || !checkEffective(config)) continue;
        const uint32_t now = gameClock32();
        // The day's count to store after this showing. It rises above 1 only in the same-day
        // branch below, which is entered only when a daily limit or interval is set.
        int dayCount = 1;
        const auto found = notificationDatas.find(notifyId);
        if (found != notificationDatas.end()) {
            const NotificationData& data = found->second;
            // With a limit of 3, totals of 0 to 2 pass and a total of 3 is skipped.
            if (config.maxTotalNotifyTimes >= 1 && data.totalNotifyTimes >= config.maxTotalNotifyTimes) continue;
            if (config.notifyDayInterval >= 1 &&
                kzq::CommonUtils::datediff(static_cast<long>(now), static_cast<long>(data.lastNotifyTime)) <
                    config.notifyDayInterval) {
                continue;
            }
            if ((config.maxDailyNotifyTimes > 0 || config.dailyNotifyInterval > 0) &&
                sameLocalDay(data.lastNotifyTime, now)) {
                if (config.maxDailyNotifyTimes >= 1 && data.dailyNotifyTimes >= config.maxDailyNotifyTimes) continue;
                // The subtraction is done in 64 bits so that a clock behind the last showing gives
                // a negative gap, which counts as too soon, and not a huge unsigned one.
                if (config.dailyNotifyInterval >= 1 &&
                    static_cast<int64_t>(now) - static_cast<int64_t>(data.lastNotifyTime) <
                        config.dailyNotifyInterval) {
                    continue;
                }
                dayCount = data.dailyNotifyTimes + 1;
            }
        }
        doNotify(config, parent);
        // On a first showing operator[] creates the entry with zero counts, so the total goes from
        // 0 to 1.
        NotificationData& data = notificationDatas[notifyId];
        data.totalNotifyTimes += 1;
        data.dailyNotifyTimes = dayCount;
        data.lastNotifyTime = now;
    }
}

// Both ends of the window are inclusive: with start 100 and end 200, seconds 100 and 200 pass
// while 99 and 201 fail.
bool NotificationMan::checkEffective(const NotificationConfig& config) const {
    const Game* game = Game::getInstance();
    if (config.notifyId == 0 && game->hasBuyCoin2) return false;
    const uint32_t now = gameClock32();
    if (config.notifyStartTime != 0 && now < config.notifyStartTime) return false;
    return config.notifyEndTime == 0 || now <= config.notifyEndTime;
}

void NotificationMan::doNotify(const NotificationConfig& config, engine::Node* parent) {
    if (config.notifyPopup != 1) return;
    DiscountPopup* popup = DiscountPopupLoader::getInstance()->loadNode("ccb/DiscountPopup.ccbi", nullptr);
    if (popup == nullptr) return;
    popup->setConfig(config);
    engine::Node* host = parent;
    if (host == nullptr) host = engine::Director::getInstance()->getRunningScene();
    if (host != nullptr) host->addChild(popup, kPopupZOrder);
}

void NotificationMan::performAction(const NotificationConfig& config) {
    switch (config.notifyAction) {
        case kNotifyActionOpenAppLink: kzq::ClientUtils::openAppLink(); break;
        case kNotifyActionOpenShop: LogicMan::getInstance()->chooseAndOpenShop(); break;
        default: break;
    }
}

void NotificationMan::checkDiscount() {
    if (!Game::getInstance()->serverTimeReady) return;
    const std::map<int32_t, int32_t>& percents = ConfigMan::getInstance()->discountPercents;
    // A percent must be strictly greater than the best so far, so values of 100 or less are never
    // chosen and a tie keeps the lower id. With ids 1, 2 and 3 at 120, 150 and 150, id 2 wins.
    int best = kNoDiscount;
    const NotificationConfig* bestConfig = nullptr;
    for (const auto& [notifyId, config] : notificationConfigs) {
        if (!checkEffective(config)) continue;
        const auto percent = percents.find(notifyId);
        if (percent != percents.end() && percent->second > best) {
            best = percent->second;
            bestConfig = &config;
        }
    }
    discountPercent = best;
    // This is the address of the map's own entry, not a copy; adding or erasing other ids does not
    // move it.
    discountConfig = bestConfig;
    kzq::ShopMan::_discountPercent = best;
}

void NotificationMan::resetProgress() { notificationDatas.clear(); }
