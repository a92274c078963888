/*
 * Reads, blends and writes one property of a node, with a switch over the kind of property in each
 * of three static helpers. On an update the tween blends its two stored values at the given
 * progress and applies the result to the target; currentValue reads a node into the same form, so
 * its result can serve as either end of a blend. The helpers keep no state and can be used without
 * a tween. A new TimelineProperty needs a case in all three.
 */
#include "engine/reader/KeyframeTween.h"

#include <cmath>
#include <new>

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

KeyframeTween* KeyframeTween::create(double duration, TimelineProperty property, const TimelineValue& from,
                                     const TimelineValue& to) {
    auto* tween = new (std::nothrow) KeyframeTween(duration, property, from, to);
    if (tween) tween->autorelease();
    return tween;
}

void KeyframeTween::update(double progress) {
    // Without a target the step does nothing.
    if (target_) apply(target_, property_, blend(property_, from_, to_, progress));
}

TimelineValue KeyframeTween::currentValue(const Node* node, TimelineProperty property) {
    // Fields outside the property's kind keep their defaults.
    TimelineValue value;
    switch (property) {
        case TimelineProperty::Position:
            value.x = node->getPositionX();
            value.y = node->getPositionY();
            break;
        case TimelineProperty::Scale:
            value.x = node->getScaleX();
            value.y = node->getScaleY();
            break;
        case TimelineProperty::Rotation: value.x = node->getRotation(); break;
        case TimelineProperty::Opacity: value.x = node->getOpacity(); break;
        case TimelineProperty::Color: value.color = node->getColor(); break;
        case TimelineProperty::Visible: value.flag = node->isVisible(); break;
    }
    return value;
}

void KeyframeTween::apply(Node* node, TimelineProperty property, const TimelineValue& value) {
    switch (property) {
        case TimelineProperty::Position: node->setPositionByAction(Vec2(value.x, value.y)); break;
        case TimelineProperty::Scale:
            node->setScaleX(value.x);
            node->setScaleY(value.y);
            break;
        case TimelineProperty::Rotation: node->setRotation(value.x); break;
        case TimelineProperty::Opacity: {
            // Clamped before the cast because an overshooting easing can leave 0 .. 255: from 0 to
            // 200 at progress 1.5 the blend gives 300, which a uint8_t would wrap to 44.
            const float clamped = value.x < 0.0f ? 0.0f : (value.x > 255.0f ? 255.0f : value.x);
            node->setOpacity(static_cast<uint8_t>(std::lround(clamped)));
            break;
        }
        case TimelineProperty::Color: node->setColor(value.color); break;
        case TimelineProperty::Visible: node->setVisible(value.flag); break;
    }
}

TimelineValue KeyframeTween::blend(TimelineProperty property, const TimelineValue& from, const TimelineValue& to,
                                   double progress) {
    // Easings may overshoot past 1 on the way; the blend follows them there.
    TimelineValue value = from;
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale:
            value.x = Interpolation::lerp(from.x, to.x, progress);
            value.y = Interpolation::lerp(from.y, to.y, progress);
            break;
        // The angles blend as plain numbers, with no turn the short way: 350 to 10 passes 180 at
        // progress 0.5.
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity: value.x = Interpolation::lerp(from.x, to.x, progress); break;
        case TimelineProperty::Color:
            value.color = Color3B(Interpolation::lerpChannel(from.color.r, to.color.r, progress),
                                  Interpolation::lerpChannel(from.color.g, to.color.g, progress),
                                  Interpolation::lerpChannel(from.color.b, to.color.b, progress));
            break;
        // A flag has no middle, so it still holds `from` at 0.99 and takes `to` from 1 on.
        case TimelineProperty::Visible: value.flag = progress >= 1.0 ? to.flag : from.flag; break;
    }
    return value;
}

}  // namespace engine
