// Reading the property values of a scene file: numbers, flags, texts, points,
// colours, and positions and sizes relative to the parent's size.
// Every reader returns false and leaves `out` as it was when the value has another form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class SceneProperty {
public:
    // true or false only.
    static bool toBool(const Value& value, bool& out);
    // A whole number in the int range (1.0 counts, 1.5 does not).
    static bool toInt(const Value& value, int& out);
    // Any finite number.
    static bool toFloat(const Value& value, float& out);
    // A text.
    static bool toString(const Value& value, std::string& out);
    // [x, y] of finite numbers.
    static bool toVec2(const Value& value, Vec2& out);
    // [r, g, b], whole numbers 0 .. 255.
    static bool toColor3B(const Value& value, Color3B& out);
    // [r, g, b, a], whole numbers 0 .. 255.
    static bool toColor4B(const Value& value, Color4B& out);
    // A whole number 0 .. 255.
    static bool toByte(const Value& value, uint8_t& out);
    // A number (both axes) or [x, y].
    static bool toScale(const Value& value, float& scaleX, float& scaleY);
    // [x, y, width, height] of finite numbers, sides not below 0.
    static bool toRect(const Value& value, Rect& out);
    // [r, g, b, a] as for toColor4B, as channels 0 .. 1.
    static bool toColor4F(const Value& value, Color4F& out);
    // A list of [x, y] points.
    static bool toPoints(const Value& value, std::vector<Vec2>& out);

    // A position in points of the parent's space: [x, y] (points from the parent's
    // bottom-left corner) or {"x", "y", "corner", "unit", "xUnit", "yUnit"} with
    // corner "bottomLeft" (default), "topLeft", "topRight" or "bottomRight" (the
    // offsets count inwards from it) and units "points" (default) or "percent" (of
    // the parent's width or height). Keys missing from `value` are taken from
    // `defaults` when it is an object (a timeline's keyframe takes the node's form).
    static bool toPosition(const Value& value, const Size& parentSize, Vec2& out,
                           const Value& defaults = Value::null());
    // A size in points: [width, height] or {"width", "height", "unit", "widthUnit",
    // "heightUnit"} with units "points" (default), "percent" (of the parent's side)
    // or "inset" (the parent's side less the value). Negative results become 0.
    static bool toSize(const Value& value, const Size& parentSize, Size& out);

    // The member of an object, or the none value.
    static const Value& member(const Value& object, const std::string& key);
};

}  // namespace engine
