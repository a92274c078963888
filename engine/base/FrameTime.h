// Timing constants shared by the scheduler and the actions.
#pragma once

namespace engine {

// Slack, in seconds, when a stepped clock is compared with a due time: float frame
// steps (1/60 s) add up to a few nanoseconds below or above a whole duration, and
// the due frame must not slip by one because of that.
constexpr double kTimeEpsilon = 1e-5;

// The frame time of the game: 60 frames a second.
constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

}  // namespace engine
