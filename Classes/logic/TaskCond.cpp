/*
 * Carries a task condition through JSON, with the same two keys both ways.
 */
#include "logic/TaskCond.h"

#include "kzq/core/JsonStream.h"

void TaskCond::encode(kzq::JsonStream& stream) const { stream.push("type", type).push("times", times); }

void TaskCond::decode(const kzq::JsonStream& stream) { stream.pop("type", type).pop("times", times); }
