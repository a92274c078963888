// One daily task of the tuning table: what it counts, when, and what it pays.
#pragma once

#include <vector>

#include "kzq/core/JsonStreamObj.h"
#include "logic/DateTimeRange.h"
#include "logic/TaskCond.h"
#include "logic/TaskReward.h"

class TaskConfig : public kzq::JsonStreamObj {
public:
    // Identity and order of the task.
    int taskId = 0;
    // 0: a daily task whose progress starts over each day; others keep it.
    int category = 0;
    TaskCond cond;
    // The task counts only inside its ranges.
    bool hasDateTimeRange = false;
    std::vector<DateTimeRange> dateTimeRanges;
    // Paid together on collection.
    std::vector<TaskReward> rewards;

    // Keys "taskId", "category", "cond" (object), "hasDateTimeRange" (an int),
    // "dateTimeRanges" and "rewards" (arrays).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
