/*
 * Counts the game flow's reports against the task definitions and turns finished tasks into
 * rewards. Progress and definitions are two maps joined by task id, and a task without a progress
 * entry counts as running at 0. An entry goes from running to finished in taskProgressOnce and
 * from finished to collected in collectReward, while checkTasks removes entries at a day change so
 * that their tasks start again. Counting and the day change wait for the server time; collecting
 * does not.
 */
#include "logic/TaskMan.h"

#include <set>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/StringFormat.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SaturatingMath.h"
#include "logic/Track.h"

namespace {

std::string missionName(int taskId) { return kzq::stringFormat("DailyTask%d", taskId); }

}  // namespace

void TaskMan::setTaskConfigs(const std::vector<TaskConfig>& configs) {
    // Progress is left alone here; entries whose id is no longer defined go at the next day change
    // in checkTasks.
    taskConfigs.clear();
    for (const TaskConfig& config : configs) taskConfigs[config.taskId] = config;
}

void TaskMan::taskProgressOnce(int cond) {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    const long now = static_cast<int32_t>(game->getGameTime());
    for (const auto& [taskId, config] : taskConfigs) {
        if (config.cond.type != cond) continue;
        if (config.hasDateTimeRange && !ConfigMan::isInTimeRange(now, config.dateTimeRanges)) continue;
        // Creates a running entry at 0 on a task's first report, so a missing entry needs no
        // separate case.
        TaskData& data = taskDatas[taskId];
        if (data.status != kTaskRunning) continue;
        data.data += 1;
        if (data.data >= config.cond.times) {
            data.status = kTaskFinished;
            Track::missionCompleted(missionName(taskId));
            EventMan::getInstance()->dispatchEvent(kEventTypeTaskFinished);
        }
        // One report advances one task at most. With two tasks on the same condition, the second
        // starts counting once the first is finished.
        return;
    }
}

void TaskMan::checkTasks() {
    const Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    const int64_t prev = checkTaskTime;
    // Stored before the day test, so each check is compared with the check before it, not with the
    // last reset. A previous time of 0 skips the test and counts as a new day.
    checkTaskTime = game->getGameTime();
    if (prev != 0 && kzq::CommonUtils::datediff(static_cast<int32_t>(checkTaskTime), static_cast<int32_t>(prev)) < 1) {
        return;
    }
    std::set<int> finished;
    for (auto it = taskDatas.begin(); it != taskDatas.end();) {
        const auto config = taskConfigs.find(it->first);
        if (config == taskConfigs.end()) {
            it = taskDatas.erase(it);
            continue;
        }
        if (config->second.category != 0) {
            ++it;
            continue;
        }
        const int status = it->second.status;
        if (status == kTaskFinished || status == kTaskCollected) finished.insert(it->first);
        // Dropping the entry is the restart: the next report makes a new one at 0. A finished
        // entry stays so that its reward can still be collected.
        if (status == kTaskRunning || status == kTaskCollected) {
            it = taskDatas.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& entry : taskConfigs) {
        const std::string name = missionName(entry.first);
        if (finished.count(entry.first) == 0) Track::missionFailed(name, "timeout");
        Track::missionBegin(name);
    }
}

bool TaskMan::collectReward(int taskId) {
    const auto data = taskDatas.find(taskId);
    if (data == taskDatas.end() || data->second.status != kTaskFinished) return false;
    const auto config = taskConfigs.find(taskId);
    if (config == taskConfigs.end()) return false;
    Game* game = Game::getInstance();
    for (const TaskReward& reward : config->second.rewards) {
        // Worked out just before each payment, so it uses the player's level at that moment.
        const int64_t amount = getTaskRewardAmount(reward);
        switch (reward.type) {
            case kTaskRewardCoins:
            case kTaskRewardBetCoins: game->setCoins(SaturatingMath::add(game->coins, amount)); break;
            case kTaskRewardExp:
            case kTaskRewardLevelExp: LogicMan::getInstance()->gainExp(amount); break;
            default: break;
        }
    }
    data->second.status = kTaskCollected;
    return true;
}

int64_t TaskMan::getTaskRewardAmount(const TaskReward& reward) const {
    const Game* game = Game::getInstance();
    const int64_t amount = reward.amount;
    switch (reward.type) {
        case kTaskRewardExp:
        case kTaskRewardCoins: return amount;
        case kTaskRewardLevelExp: {
            const std::vector<int64_t>& exps = ConfigMan::getInstance()->levelExps;
            if (exps.empty()) return 0;
            const size_t index = game->level < 0 ? 0 : static_cast<size_t>(game->level);
            const int64_t need = index < exps.size() ? exps[index] : exps.back();
            const int64_t p = SaturatingMath::mul(need, amount);
            // Dividing first makes the share a multiple of 100, and 1000 is the least. A need of
            // 50000 with amount 20 gives p = 1000000 and a share of 10000.
            const int64_t share = p < 100000 ? 1000 : (p / 10000) * 100;
            if (share < need) return share;
            // A share that reaches the whole need is cut to half of it, rounded down to a hundred:
            // 50000 gives 25000.
            return need < 200 ? 100 : (need / 200) * 100;
        }
        case kTaskRewardBetCoins: {
            const int64_t topBet = BetConfig::getBet(BetConfig::getMaxBetLevel(game->level));
            const int64_t d = SaturatingMath::mul(topBet, amount, 10);
            // Same rounding and minimum as above: d = 159999 gives 1500.
            return d < 100000 ? 1000 : (d / 10000) * 100;
        }
        default: return 0;
    }
}

bool TaskMan::hasCollectableTaskCount() const {
    for (const auto& entry : taskConfigs) {
        const auto data = taskDatas.find(entry.first);
        if (data != taskDatas.end() && data->second.status == kTaskFinished) return true;
    }
    return false;
}

void TaskMan::resetProgress() {
    taskDatas.clear();
    checkTaskTime = 0;
}
