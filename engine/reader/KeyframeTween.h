// The action between two keys of a timeline track: blends one property of its node
// from one value to the other over its duration (sets it at once for 0 s), ending
// exactly on the second value.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/reader/Keyframe.h"

namespace engine {

class KeyframeTween : public ActionInterval {
public:
    // Autoreleased; seconds (0 sets `to` on its first step).
    static KeyframeTween* create(double duration, TimelineProperty property, const TimelineValue& from,
                                 const TimelineValue& to);

    void update(double progress) override;

    // The node's current value of the property.
    static TimelineValue currentValue(const Node* node, TimelineProperty property);
    // Sets the property on the node (the position as move actions do).
    static void apply(Node* node, TimelineProperty property, const TimelineValue& value);
    // The value at `progress` between from (0) and to (exactly, at 1); past 1 (an
    // overshooting easing) beyond it. A flag switches at 1.
    static TimelineValue blend(TimelineProperty property, const TimelineValue& from, const TimelineValue& to,
                               double progress);

private:
    KeyframeTween(double duration, TimelineProperty property, const TimelineValue& from, const TimelineValue& to)
        : ActionInterval(duration), property_(property), from_(from), to_(to) {}

    TimelineProperty property_;
    TimelineValue from_;
    TimelineValue to_;
};

}  // namespace engine
