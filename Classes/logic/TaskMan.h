// The daily tasks: the definitions from the tuning table, the player's progress
// (saved with the player's record), the day change and the rewards. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "logic/TaskConfig.h"
#include "logic/TaskData.h"

class TaskMan {
public:
    // The process-wide instance, made on first use.
    static TaskMan* getInstance() {
        static TaskMan instance;
        return &instance;
    }

    TaskMan(const TaskMan&) = delete;
    TaskMan& operator=(const TaskMan&) = delete;

    // Replaces the definitions (a later duplicate id wins).
    void setTaskConfigs(const std::vector<TaskConfig>& configs);
    // One report of the game flow: advances the running matching task with the
    // smallest id. Nothing before the server time is known.
    void taskProgressOnce(int cond);
    // The day change, every minute: on a new calendar day the daily tasks start
    // over (finished, uncollected ones stay). Nothing before the server time is known.
    void checkTasks();
    // Pays a finished task; false, paying nothing, when it is not finished, has
    // no definition or was collected.
    bool collectReward(int taskId);
    // The amount a reward pays now (hundredths of a coin, or experience).
    int64_t getTaskRewardAmount(const TaskReward& reward) const;
    // Whether some defined task is finished and not collected.
    bool hasCollectableTaskCount() const;
    // Progress and checkTaskTime back to a new player's.
    void resetProgress();

    // Definitions by task id.
    std::map<int, TaskConfig> taskConfigs;
    // Progress by task id; saved as "taskDatas".
    std::map<int, TaskData> taskDatas;
    // Game-clock time of the last check; saved as "checkTaskTime".
    int64_t checkTaskTime = 0;

private:
    TaskMan() = default;
};
