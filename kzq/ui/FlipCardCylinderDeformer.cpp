/*
 * Bends flat grid points around a cylinder by their signed distance from a moving fold line.
 * deformBegan fixes the line's path and normal from the mesh's size and direction, so it has to
 * run again when either changes. setDeformFactor then places the line and sizes the cylinder, and
 * deformVertex only reads that state.
 */
#include "kzq/ui/FlipCardCylinderDeformer.h"

#include <algorithm>
#include <cmath>

#include "kzq/ui/FlipCardMesh.h"

namespace kzq {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The cylinder's largest radius is the card's larger side times pi over this.
constexpr double kRadiusDivisor = 50.0;
// Up to this factor the cylinder keeps its largest radius.
constexpr double kFullRadiusUntil = 0.2;
constexpr float kShrinkScale = 1.25f;

}  // namespace

void FlipCardCylinderDeformer::deformBegan(const FlipCardMesh& mesh) {
    const float w = mesh.width;
    const float h = mesh.height;
    const float m = std::max(w, h);
    maxRadius = static_cast<float>(m * kPi / kRadiusDivisor);
    direction = mesh.direction;
    auto place = [this](Vertex3f start, Vertex3f end, Vertex3f towardCurl) {
        startPoint = start;
        endPoint = end;
        normal = towardCurl;
    };
    // Each path is as long as the larger side, so its end can lie off the card: with width 0.8 and
    // height 1, kRight runs from x = 0.8 to x = -0.2.
    switch (direction) {
        case FlipCardMesh::kBottomRight: place({w, 0, 0}, {w - m, 0, 0}, {1, -1, 0}); break;
        case FlipCardMesh::kBottomLeft: place({0, 0, 0}, {0, m, 0}, {-1, -1, 0}); break;
        case FlipCardMesh::kLeft: place({0, h, 0}, {m, h, 0}, {-1, 0, 0}); break;
        case FlipCardMesh::kTopLeft: place({0, h, 0}, {m, h, 0}, {-1, 1, 0}); break;
        case FlipCardMesh::kTop: place({w, h, 0}, {w, h - m, 0}, {0, 1, 0}); break;
        case FlipCardMesh::kTopRight: place({w, h, 0}, {w, h - m, 0}, {1, 1, 0}); break;
        case FlipCardMesh::kRight: place({w, 0, 0}, {w - m, 0, 0}, {1, 0, 0}); break;
        default:  // the bottom edge, and any other value
            place({0, 0, 0}, {0, m, 0}, {0, -1, 0});
            break;
    }
    // The diagonal normals have length 1.41; d in deformVertex is a true distance only with a unit
    // normal.
    normal.normalize();
}

void FlipCardCylinderDeformer::setDeformFactor(float factor) {
    t = factor;
    // The scale makes both parts meet at 0.2, as 0.8 * 1.25 = 1. At 0.6 the radius is half the
    // largest, at 1 it is 0.
    radius = static_cast<double>(factor) <= kFullRadiusUntil ? maxRadius : (1.0f - factor) * kShrinkScale * maxRadius;
    linePoint = startPoint + (endPoint - startPoint) * factor;
}

void FlipCardCylinderDeformer::deformVertex(Vertex2f in, Vertex3f& out) {
    const Vertex3f point{in.x, in.y, 0.0f};
    const float d = (point - linePoint).dot(normal);
    if (d <= 0.0f) {
        out = point;  // behind the fold line the card lies flat
        return;
    }
    // Half the cylinder's circumference. With radius 0 this is 0 too, so a positive d skips the
    // branch that divides by radius.
    const auto half = static_cast<float>(radius * kPi);
    if (d <= half) {
        // The card wraps d / radius radians. At d = half the sine is 0 and the height 2 * radius,
        // just where the folded-back part begins, so the surface stays joined.
        const float s = radius * std::sin(d / radius);
        out = {in.x - normal.x * d + normal.x * s, in.y - normal.y * d + normal.y * s,
               (1.0f - std::cos(d / radius)) * radius};
    } else {
        out = {in.x - normal.x * d - normal.x * (d - half), in.y - normal.y * d - normal.y * (d - half), 2.0f * radius};
    }
}

}  // namespace kzq
