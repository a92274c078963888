// One key of a timeline track: a time, the property's value there and the easing of
// the way to the next key; and the properties a timeline can animate.
#pragma once

#include <string>

#include "engine/base/Color3B.h"

namespace engine {

// What a track animates on its node.
enum class TimelineProperty {
    Position,  // x, y in points of the parent's space
    Scale,     // x, y
    Rotation,  // x, degrees clockwise
    Opacity,   // x, 0 .. 255
    Color,     // color
    Visible,   // flag; switches at its key, never eases
};

// A property's value; only the fields of the property's kind count.
struct TimelineValue {
    float x = 0.0f;
    float y = 0.0f;
    Color3B color;
    bool flag = false;
};

struct Keyframe {
    // How the value goes from this key to the next.
    enum class Easing {
        Linear,
        Instant,  // holds this value, jumps to the next at its time
        Out,      // power ease-out of `easingParameter` (the rate)
        BackOut,  // overshoots, then settles
        ExponentialOut,
        ExponentialInOut,
        ElasticOut,  // springs, with period `easingParameter`
    };

    double time = 0.0;  // seconds from the timeline's start
    TimelineValue value;
    Easing easing = Easing::Linear;
    float easingParameter = 0.0f;
};

// A named timeline of a scene file.
struct Timeline {
    std::string name;
    double length = 0.0;  // seconds until it counts as completed
    std::string next;     // run when it completes ("" none; its own name loops)
    bool autoplay = false;
};

}  // namespace engine
