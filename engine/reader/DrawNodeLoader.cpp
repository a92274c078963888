/*
 * Builds a DrawNode and draws the polygons of its "polygons" list into it. Each entry is first
 * turned by toPolygon into a complete description with its defaults filled in, and drawing starts
 * after the whole list has passed. NodeLoader takes the other properties.
 */
#include "engine/reader/DrawNodeLoader.h"

#include <new>
#include <vector>

#include "engine/nodes/DrawNode.h"
#include "engine/reader/SceneProperty.h"

namespace engine {

namespace {

// One {"points", "fillColor", "borderWidth", "borderColor"} entry.
bool toPolygon(const Value& entry, DrawNode::Polygon& out) {
    if (entry.getType() != Value::Type::MAP) return false;
    DrawNode::Polygon polygon;
    // White fill and border stand for colours the entry leaves out; the border default is white
    // even when a fill colour is given.
    polygon.fill = Color4F(1.0f, 1.0f, 1.0f, 1.0f);
    polygon.border = polygon.fill;
    const Value& fill = SceneProperty::member(entry, "fillColor");
    const Value& width = SceneProperty::member(entry, "borderWidth");
    const Value& border = SceneProperty::member(entry, "borderColor");
    // Points are required, at least three of them. The rest is optional: a missing member keeps
    // its default, but one that is present and malformed, or a border width such as -1, refuses
    // the entry.
    if (!SceneProperty::toPoints(SceneProperty::member(entry, "points"), polygon.corners) ||
        polygon.corners.size() < 3 || (!fill.isNull() && !SceneProperty::toColor4F(fill, polygon.fill)) ||
        (!width.isNull() && (!SceneProperty::toFloat(width, polygon.borderWidth) || polygon.borderWidth < 0.0f)) ||
        (!border.isNull() && !SceneProperty::toColor4F(border, polygon.border))) {
        return false;
    }
    out = polygon;
    return true;
}

}  // namespace

DrawNodeLoader* DrawNodeLoader::loader() { return autoreleased(new (std::nothrow) DrawNodeLoader()); }

Node* DrawNodeLoader::createNode(Node*, SceneReader*) { return DrawNode::create(); }

void DrawNodeLoader::getPropertyNames(std::vector<std::string>& names) const {
    NodeLoader::getPropertyNames(names);
    names.push_back("polygons");
}

bool DrawNodeLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* shapes = dynamic_cast<DrawNode*>(node);
    if (!shapes || name != "polygons") return NodeLoader::onHandleProperty(node, name, value, reader);
    if (value.getType() != Value::Type::VECTOR) return false;
    // Collected before drawing, so if the third of three entries is bad the first two are not
    // drawn either. An empty list draws nothing and succeeds.
    std::vector<DrawNode::Polygon> polygons;
    for (const Value& entry : value.asValueVector()) {
        DrawNode::Polygon polygon;
        if (!toPolygon(entry, polygon)) return false;
        polygons.push_back(polygon);
    }
    for (const DrawNode::Polygon& polygon : polygons) {
        shapes->drawPolygon(polygon.corners.data(), static_cast<int>(polygon.corners.size()), polygon.fill,
                            polygon.borderWidth, polygon.border);
    }
    return true;
}

}  // namespace engine
