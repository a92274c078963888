// A task's progress: its status and the reports counted. Part of the save record.
#pragma once

#include "kzq/core/KeyedStreamObj.h"

enum TaskStatus {
    kTaskRunning = 0,
    kTaskFinished = 1,
    kTaskCollected = 2,
};

class TaskData : public kzq::KeyedStreamObj {
public:
    TaskData() = default;
    TaskData(int status, int data) : status(status), data(data) {}

    // A TaskStatus.
    int status = 0;
    int data = 0;

    // Keys "status" and "data", int32 each.
    void encode(kzq::KeyedStream& stream) const override;
    void decode(const kzq::KeyedStream& stream) override;
};
