// A node that draws filled polygons and rectangles given in its own space, for
// example the stencil of a clipping node. Colours are multiplied by the node's
// displayed opacity. Anchor (0, 0), content size 0 (shapes may lie anywhere).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/nodes/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    // One shape: its corners in the node's space, fill, and an outline band of
    // borderWidth points on each side of every edge (none for 0).
    struct Polygon {
        std::vector<Vec2> corners;
        Color4F fill;
        float borderWidth = 0.0f;
        Color4F border;
    };

    static DrawNode* create();

    // A polygon of `count` corners (fewer than 3, or null, is ignored).
    void drawPolygon(const Vec2* corners, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    // The axis-aligned rectangle between two corners, filled.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Forgets every shape.
    void clear() { polygons_.clear(); }
    const std::vector<Polygon>& getPolygons() const { return polygons_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    DrawNode() = default;

private:
    std::vector<Polygon> polygons_;
};

}  // namespace engine
