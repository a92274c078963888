/*
 * Carries a task's saved progress through a keyed stream, same keys both ways.
 */
#include "logic/TaskData.h"

#include "kzq/core/KeyedStream.h"

void TaskData::encode(kzq::KeyedStream& stream) const { stream.push("status", status).push("data", data); }

void TaskData::decode(const kzq::KeyedStream& stream) { stream.pop("status", status).pop("data", data); }
