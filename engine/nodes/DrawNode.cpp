/*
 * Collects polygons in the node's own space and turns them into renderer fills on each draw.
 * Adding a shape only appends a copy of its corners to a list, so shapes stay until cleared and
 * later ones paint over earlier ones. The draw pass maps the stored corners through the current
 * world transform and applies the current displayed opacity, so moving or fading the node needs no
 * change to the list.
 */
#include "engine/nodes/DrawNode.h"

#include <cmath>

#include "engine/base/Renderer.h"

namespace engine {
namespace {

Color4B faded(const Color4F& color, uint8_t opacity) {
    Color4F c = color;
    // Only alpha is scaled: 0.5 at opacity 51 becomes 0.1.
    c.a *= static_cast<float>(opacity) / 255.0f;
    return Color4B(c);
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->init();
    node->autorelease();
    return node;
}

void DrawNode::drawPolygon(const Vec2* corners, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!corners || count < 3) return;
    Polygon polygon;
    polygon.corners.assign(corners, corners + count);
    polygon.fill = fill;
    polygon.borderWidth = borderWidth;
    polygon.border = border;
    polygons_.push_back(std::move(polygon));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, color, 0.0f, color);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getDisplayedOpacity();
    for (const Polygon& polygon : polygons_) {
        std::vector<Vec2> world;
        world.reserve(polygon.corners.size());
        for (const Vec2& p : polygon.corners) world.push_back(nodeToWorld.apply(p));
        renderer.fillPolygon(world, faded(polygon.fill, opacity));
        if (polygon.borderWidth <= 0.0f) continue;
        const Color4B border = faded(polygon.border, opacity);
        for (size_t i = 0; i < polygon.corners.size(); ++i) {
            const Vec2& a = polygon.corners[i];
            // The modulo joins the last corner back to the first, closing the outline.
            const Vec2& b = polygon.corners[(i + 1) % polygon.corners.size()];
            const Vec2 along = b - a;
            const float length = along.length();
            // Two equal neighbouring corners make an edge without a direction, and dividing by its
            // length would give no usable normal.
            if (length <= 0.0f) continue;
            // A normal as long as borderWidth: the edge (0,0) to (10,0) with width 2 gives (0,2),
            // so the band covers y from -2 to 2. It is built before the transform, so the border
            // scales with the node.
            const Vec2 normal = Vec2(-along.y, along.x) * (polygon.borderWidth / length);
            const Vec2 band[4] = {nodeToWorld.apply(a - normal), nodeToWorld.apply(b - normal),
                                  nodeToWorld.apply(b + normal), nodeToWorld.apply(a + normal)};
            renderer.fillQuad(band, border);
        }
    }
}

std::string DrawNode::getDescription() const { return "polygons=" + std::to_string(polygons_.size()); }

}  // namespace engine
