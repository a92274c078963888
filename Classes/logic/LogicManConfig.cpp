// Applying a tuning table to the holders the game reads.
#include <string>

#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "kzq/platform/RateHelper.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/ServerConfig.h"
#include "logic/TaskMan.h"
#include "logic/TuningCheck.h"

namespace {

// The rating prompt's message is at most this long.
constexpr size_t kRateMessageMax = 1023;

std::string localizedText(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

}  // namespace

void LogicMan::initDefaultConfigs() {
    ServerConfig config;
    buildDefaultConfig(config);
    setServerConfig(config);
}

void LogicMan::setServerConfig(const ServerConfig& record) {
    ServerConfig builtIn;
    buildDefaultConfig(builtIn);
    ServerConfig config = record;
    TuningCheck::repair(config, builtIn);

    ConfigMan* holder = ConfigMan::getInstance();
    holder->setLevelExps(config.levelExps);
    holder->setLevelRewardCoins(config.levelRewardCoins);
    holder->setPayTables(config.slotPayTables);
    holder->setSymbolProbs(config.slotSymbolProbs);
    holder->symbolProbGroups.clear();
    for (const auto& [low, high] : config.symbolProbGroups) holder->symbolProbGroups.push_back(CoinRange{low, high});
    holder->setSlotUnlockLevels(config.slotUnlockLevels);
    BetConfig::setBetConfigs(config.betLevels, config.betLevelRequiredLevels);
    holder->setBonusLimit(config.levelBonusCoins, config.levelBonusInterval, config.levelBonusCollectableInterval);
    holder->setMatchTwoBonusGameParams(config.matchTwoBonusGameProbs, config.matchTwoBonusGamePayouts);
    holder->setChooseBonusGameParams(config.chooseBonusGameProbs, config.chooseBonusGamePayouts);
    holder->setHiloBonusGameParams(config.hiloBonusGameProbs, config.hiloBonusGamePayouts);
    holder->setRiskTakeBonusGameParams(config.riskTakeBonusGameProbs, config.riskTakeBonusGamePayouts,
                                       config.riskTakeBonusGameTryTimes);
    holder->setMultiRowBonusGameParams(config.multiRowBonusGameProbs, config.multiRowBonusGamePayouts);
    holder->setRouletteBonusGameParams(config.rouletteBonusGameProbs, config.rouletteBonusGamePayouts);
    holder->rateRewardCoins = config.rateRewardCoins;
    holder->dailyFirstShareRewardCoins = config.dailyFirstShareRewardCoins;
    holder->expSymbolProbs = config.expSymbolProbs;
    holder->expSymbolPercents = config.expSymbolPercents;
    holder->jackpotDuration = config.jackpotDuration;
    holder->jackpotPercents = config.jackpotPercents;
    holder->jackpotSymbolProb = config.jackpotSymbolProb;
    holder->jackpotWinProbs = config.jackpotWinProbs;
    holder->jigsawRequiredSpins = config.jigsawRequiredSpins;
    holder->jigsawBonusGamePayouts = config.jigsawBonusGamePayouts;
    holder->jigsawBonusGameProbs = config.jigsawBonusGameProbs;
    holder->flameSymbolProb = config.flameSymbolProb;
    holder->flameDuration = config.flameDuration;
    holder->flameLength = config.flameLength;
    holder->flameTime = config.flameTime;
    holder->setDailyBonusConfigs(config.dailyBonusTypes, config.dailyBonusPercents);
    holder->events = config.events;
    holder->purchaseProtectProbTimes = config.purchaseProtectProbTimes;
    holder->purchaseProtectProbGroup = config.purchaseProtectProbGroup;
    holder->discountPercents = config.discountPercents;
    TaskMan::getInstance()->setTaskConfigs(config.tasks);
    applyRateMessage();
    NotificationMan* notifications = NotificationMan::getInstance();
    for (const Notification& entry : config.notifications) {
        if (entry.valid != 0) {
            notifications->addNotificationConfig(entry);
        } else {
            notifications->removeNotification(entry.notifyId);
        }
    }
}

void LogicMan::applyRateMessage() {
    const int32_t reward = ConfigMan::getInstance()->rateRewardCoins;
    kzq::RateHelper* rate = kzq::RateHelper::getInstance();
    if (reward >= 1) {
        // The text comes from outside the program: only one integer conversion is honoured.
        std::string message = kzq::SafeFormat::format(localizedText("rate.msg2"), {reward / 100});
        if (message.size() > kRateMessageMax) message.resize(kRateMessageMax);
        rate->setMessage(message.c_str());
    } else {
        rate->setMessage(localizedText("rate.msg").c_str());
    }
}
