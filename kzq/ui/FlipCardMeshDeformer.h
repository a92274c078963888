// The base of the peel-off card's deformers: each curls the mesh's flat grid
// according to a deform factor t from 0 (flat) to 1 (fully peeled).
#pragma once

#include "kzq/ui/Vertex2f.h"
#include "kzq/ui/Vertex3f.h"

namespace kzq {

class FlipCardMesh;

class FlipCardMeshDeformer {
public:
    virtual ~FlipCardMeshDeformer() = default;
    // A peel of the mesh's direction begins.
    virtual void deformBegan(const FlipCardMesh& mesh) = 0;
    // Sets the factor for the vertices deformed next.
    virtual void setDeformFactor(float t) = 0;
    // The deformed place of a flat grid point, in mesh units.
    virtual void deformVertex(Vertex2f in, Vertex3f& out) = 0;
};

}  // namespace kzq
