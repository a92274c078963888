// Folds the card over a cylinder whose axis is the fold line: the line sweeps
// from the peeled corner or edge (t = 0) across the card (t = 1) while the
// cylinder flattens after t = 0.2; behind the line the card lies flat, in
// front of it it wraps the cylinder and then lies folded back on top.
#pragma once

#include "kzq/ui/FlipCardMeshDeformer.h"

namespace kzq {

class FlipCardCylinderDeformer : public FlipCardMeshDeformer {
public:
    // Takes the mesh's direction and sets the fold line's path and normal.
    void deformBegan(const FlipCardMesh& mesh) override;
    void setDeformFactor(float t) override;
    void deformVertex(Vertex2f in, Vertex3f& out) override;

    float maxRadius = 0.0f;
    int direction = 0;
    // The fold line's point at t = 0 and at t = 1.
    Vertex3f startPoint;
    Vertex3f endPoint;
    float t = 0.0f;
    float radius = 0.0f;
    // The fold line's point now, and its unit normal into the part that curls.
    Vertex3f linePoint;
    Vertex3f normal;
};

}  // namespace kzq
