// Curls the card like a page turned around a cone whose apex lies on the line
// x = 0 at y = apexY; the cone's angle narrows from 90 to 6 degrees and widens
// back to 90 as t goes from 0 to 1.
#pragma once

#include "kzq/ui/FlipCardMeshDeformer.h"

namespace kzq {

class FlipCardConeDeformer : public FlipCardMeshDeformer {
public:
    void deformBegan(const FlipCardMesh& mesh) override;
    // theta by t: 90 to 40 degrees up to 0.2, 40 to 6 up to 0.6, 6 to 90 up to
    // 1; a larger t leaves it as it was.
    void setDeformFactor(float t) override;
    void deformVertex(Vertex2f in, Vertex3f& out) override;

    // Rotation about the y axis, the cone's angle (radians), the apex's y.
    float rho = 0.0f;
    float theta = 0.0f;
    float apexY = 0.0f;
};

}  // namespace kzq
