/*
 * Carries one task reward through JSON, with the same two keys both ways.
 */
#include "logic/TaskReward.h"

#include "kzq/core/JsonStream.h"

void TaskReward::encode(kzq::JsonStream& stream) const { stream.push("type", type).push("amount", amount); }

void TaskReward::decode(const kzq::JsonStream& stream) { stream.pop("type", type).pop("amount", amount); }
