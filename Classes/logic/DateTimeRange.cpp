/*
 * Stores each end as a nested object, so DateTime's own encode and decode handle the parts.
 */
#include "logic/DateTimeRange.h"

#include "kzq/core/JsonStream.h"

void DateTimeRange::encode(kzq::JsonStream& stream) const { stream.push("start", start).push("end", end); }

void DateTimeRange::decode(const kzq::JsonStream& stream) { stream.pop("start", start).pop("end", end); }
