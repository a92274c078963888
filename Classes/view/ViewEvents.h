// The events a view dispatches on itself for its opener.
#pragma once

// A popup that reports its end by event has left the scene graph
// (CongraPopup, JackpotPopup, JigsawSymbolPopup).
constexpr const char* kEventTypeClose = "kEventTypeClose";
