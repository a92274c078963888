/*
 * Turns loosely typed values into checked C++ ones, parsing into locals and writing the result
 * last, so a half-read list does not reach the caller. The readers build on each other: toFloat
 * and toInt accept the numbers, toByte and toVec2 narrow or pair them, and colours, rectangles,
 * positions and sizes are put together from those. Positions and sizes look up their units through
 * member() and then work out the two axes separately. No state is kept between calls.
 */
#include "engine/reader/SceneProperty.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {

namespace {

// Keeps flags and texts out, so neither true nor "5" passes as a number.
bool isNumber(const Value& value) {
    const Value::Type type = value.getType();
    return type == Value::Type::INTEGER || type == Value::Type::FLOAT || type == Value::Type::DOUBLE;
}

// One axis of a position: an offset in points or percent of the parent's side,
// counted from the start or (from the far corner) the end of the axis.
bool positionAxis(float offset, const std::string& unit, float side, bool fromFarEdge, float& out) {
    float points = 0.0f;
    if (unit == "points") {
        points = offset;
    } else if (unit == "percent") {
        // With a side of 200, 25 percent is 50 points; counted from the far edge the result is 200
        // - 50 = 150.
        points = side * offset / 100.0f;
    } else {
        return false;
    }
    out = fromFarEdge ? side - points : points;
    return true;
}

bool sizeAxis(float value, const std::string& unit, float side, float& out) {
    float points = 0.0f;
    if (unit == "points") {
        points = value;
    } else if (unit == "percent") {
        points = side * value / 100.0f;
    } else if (unit == "inset") {
        // An inset of 20 on a side of 200 leaves 180; one of 250 gives -50, which the clamp below
        // turns into 0.
        points = side - value;
    } else {
        return false;
    }
    out = points < 0.0f ? 0.0f : points;
    return true;
}

// The first of these members that is there, else `fallback`; false when the one
// found is not a text.
bool textOption(std::initializer_list<std::pair<const Value*, const char*>> places, const std::string& fallback,
                std::string& out) {
    for (const auto& [object, key] : places) {
        const Value& found = SceneProperty::member(*object, key);
        if (found.isNull()) continue;
        // The first member present decides: one of the wrong type fails the lookup instead of
        // falling through to a later place.
        return SceneProperty::toString(found, out);
    }
    out = fallback;
    return true;
}

}  // namespace

// The result refers into the object's own map, so it must not outlive that object. A missing key
// and a value that is no object look the same to the caller, which can leave the type check to the
// reader that gets the result.
const Value& SceneProperty::member(const Value& object, const std::string& key) {
    if (object.getType() != Value::Type::MAP) return Value::null();
    const ValueMap& map = object.asValueMap();
    auto it = map.find(key);
    return it == map.end() ? Value::null() : it->second;
}

bool SceneProperty::toBool(const Value& value, bool& out) {
    if (value.getType() != Value::Type::BOOLEAN) return false;
    out = value.asBool();
    return true;
}

bool SceneProperty::toInt(const Value& value, int& out) {
    if (value.getType() == Value::Type::INTEGER) {
        out = value.asInt();
        return true;
    }
    if (!isNumber(value)) return false;
    const double number = value.asDouble();
    // The range is tested before the cast, because converting a double outside the int range is
    // undefined. 7.0 passes as 7, while 3000000000.0 fails the limit.
    if (!std::isfinite(number) || number != std::floor(number) || number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

bool SceneProperty::toFloat(const Value& value, float& out) {
    if (!isNumber(value)) return false;
    const double number = value.asDouble();
    // The bound lies a little under the largest float, about 3.4e38, so the narrowing cast cannot
    // overflow.
    if (!std::isfinite(number) || std::fabs(number) > 3.0e38) return false;
    out = static_cast<float>(number);
    return true;
}

bool SceneProperty::toString(const Value& value, std::string& out) {
    if (value.getType() != Value::Type::STRING) return false;
    out = value.asString();
    return true;
}

bool SceneProperty::toVec2(const Value& value, Vec2& out) {
    if (value.getType() != Value::Type::VECTOR) return false;
    const ValueVector& items = value.asValueVector();
    float x = 0.0f;
    float y = 0.0f;
    if (items.size() != 2 || !toFloat(items[0], x) || !toFloat(items[1], y)) return false;
    out = Vec2(x, y);
    return true;
}

bool SceneProperty::toByte(const Value& value, uint8_t& out) {
    int number = 0;
    // Going through toInt lets 255.0 pass, and the range test stops 256 from wrapping to 0 in the
    // cast.
    if (!toInt(value, number) || number < 0 || number > 255) return false;
    out = static_cast<uint8_t>(number);
    return true;
}

bool SceneProperty::toColor3B(const Value& value, Color3B& out) {
    if (value.getType() != Value::Type::VECTOR) return false;
    const ValueVector& items = value.asValueVector();
    Color3B color;
    if (items.size() != 3 || !toByte(items[0], color.r) || !toByte(items[1], color.g) || !toByte(items[2], color.b)) {
        return false;
    }
    out = color;
    return true;
}

bool SceneProperty::toColor4B(const Value& value, Color4B& out) {
    if (value.getType() != Value::Type::VECTOR) return false;
    const ValueVector& items = value.asValueVector();
    Color4B color;
    if (items.size() != 4 || !toByte(items[0], color.r) || !toByte(items[1], color.g) || !toByte(items[2], color.b) ||
        !toByte(items[3], color.a)) {
        return false;
    }
    out = color;
    return true;
}

bool SceneProperty::toScale(const Value& value, float& scaleX, float& scaleY) {
    float both = 0.0f;
    if (toFloat(value, both)) {
        scaleX = both;
        scaleY = both;
        return true;
    }
    Vec2 pair;
    if (!toVec2(value, pair)) return false;
    scaleX = pair.x;
    scaleY = pair.y;
    return true;
}

bool SceneProperty::toRect(const Value& value, Rect& out) {
    if (value.getType() != Value::Type::VECTOR || value.asValueVector().size() != 4) return false;
    const ValueVector& items = value.asValueVector();
    float parts[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        if (!toFloat(items[i], parts[i])) return false;
    }
    // Just the sides are held to zero or more; the origin may be negative.
    if (parts[2] < 0.0f || parts[3] < 0.0f) return false;
    out = Rect(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool SceneProperty::toColor4F(const Value& value, Color4F& out) {
    Color4B color;
    if (!toColor4B(value, color)) return false;
    out = Color4F(color);
    return true;
}

bool SceneProperty::toPoints(const Value& value, std::vector<Vec2>& out) {
    if (value.getType() != Value::Type::VECTOR) return false;
    std::vector<Vec2> points;
    // One bad point rejects the whole list. An empty list is accepted and empties `out`.
    for (const Value& item : value.asValueVector()) {
        Vec2 point;
        if (!toVec2(item, point)) return false;
        points.push_back(point);
    }
    out = std::move(points);
    return true;
}

bool SceneProperty::toPosition(const Value& value, const Size& parentSize, Vec2& out, const Value& defaults) {
    Vec2 offset;
    if (value.getType() == Value::Type::MAP) {
        // Unlike the corner and the units, the offsets must come from the value itself; `defaults`
        // is not asked for them.
        if (!toFloat(member(value, "x"), offset.x) || !toFloat(member(value, "y"), offset.y)) return false;
    } else if (!toVec2(value, offset)) {
        return false;
    }
    // An axis unit of the value itself wins over the defaults' units.
    std::string corner;
    std::string xUnit;
    std::string yUnit;
    // The places are searched left to right. A value with "unit": "percent" therefore beats an
    // "xUnit" in the defaults, and a plain [x, y] value, having no members, takes its corner and
    // units from the defaults.
    if (!textOption({{&value, "corner"}, {&defaults, "corner"}}, "bottomLeft", corner) ||
        !textOption({{&value, "xUnit"}, {&value, "unit"}, {&defaults, "xUnit"}, {&defaults, "unit"}}, "points",
                    xUnit) ||
        !textOption({{&value, "yUnit"}, {&value, "unit"}, {&defaults, "yUnit"}, {&defaults, "unit"}}, "points",
                    yUnit)) {
        return false;
    }
    bool fromRight = false;
    bool fromTop = false;
    if (corner == "topLeft") {
        fromTop = true;
    } else if (corner == "topRight") {
        fromRight = true;
        fromTop = true;
    } else if (corner == "bottomRight") {
        fromRight = true;
    } else if (corner != "bottomLeft") {
        return false;
    }
    Vec2 position;
    // In a parent of 400 x 200, corner "topRight" with x 10 in points and y 25 in percent gives x
    // = 400 - 10 = 390 and y = 200 - 50 = 150.
    if (!positionAxis(offset.x, xUnit, parentSize.width, fromRight, position.x) ||
        !positionAxis(offset.y, yUnit, parentSize.height, fromTop, position.y)) {
        return false;
    }
    out = position;
    return true;
}

bool SceneProperty::toSize(const Value& value, const Size& parentSize, Size& out) {
    Vec2 sides;
    if (value.getType() == Value::Type::MAP) {
        if (!toFloat(member(value, "width"), sides.x) || !toFloat(member(value, "height"), sides.y)) return false;
    } else if (!toVec2(value, sides)) {
        return false;
    }
    std::string widthUnit;
    std::string heightUnit;
    if (!textOption({{&value, "widthUnit"}, {&value, "unit"}}, "points", widthUnit) ||
        !textOption({{&value, "heightUnit"}, {&value, "unit"}}, "points", heightUnit)) {
        return false;
    }
    Size size;
    // In a parent of 320 x 480, width 100 in percent and height 40 as inset give 320 x 440.
    if (!sizeAxis(sides.x, widthUnit, parentSize.width, size.width) ||
        !sizeAxis(sides.y, heightUnit, parentSize.height, size.height)) {
        return false;
    }
    out = size;
    return true;
}

}  // namespace engine
