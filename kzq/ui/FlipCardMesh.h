// The peel-off card's grid in 3D: flat positions, deformed positions, texture
// coordinates and the index lists that draw its front and back faces, with
// the deformer that curls it. Mesh units: the card's height is 1.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kzq/ui/FlipCardMeshDeformer.h"
#include "kzq/ui/Vertex2f.h"
#include "kzq/ui/Vertex3f.h"

namespace kzq {

class FlipCardMesh {
public:
    // One bit per corner or edge to peel; 0 none.
    enum FlipDirection {
        kNone = 0,
        kBottomRight = 1,
        kBottom = 2,
        kBottomLeft = 4,
        kLeft = 8,
        kTopLeft = 16,
        kTop = 32,
        kTopRight = 64,
        kRight = 128,
    };
    enum DeformerType { kCone = 0, kCylinder = 1 };

    FlipCardMesh() = default;
    virtual ~FlipCardMesh() = default;
    FlipCardMesh(const FlipCardMesh&) = delete;
    FlipCardMesh& operator=(const FlipCardMesh&) = delete;

    // (Re)builds the grid of columns x rows cells: (columns + 1) x (rows + 1)
    // vertices from (0, 0) to (width, height), texture coordinates from (0, 1)
    // at the bottom left to (1, 0) at the top right, and the two strips.
    void createMesh();
    // The two serpentine triangle strips; the back strip faces the other way.
    void createTriangleStrip();
    // The triangle list: front faces, then back faces.
    void createTriangleArray();
    // 0 cone, 1 cylinder (replacing the deformer held); any other value keeps
    // the present one. Then the deformer's deformBegan; nothing without one.
    void setDeformerType(int type);
    // Tells the deformer a peel begins; nothing without one.
    void deformBegan();
    // Sets the deformer's factor, then deform(); nothing without one.
    void deformForTime(float t);
    // Every flat vertex through the deformer into vertices().
    void deform();
    // time := (time + 1) mod timeSteps; currentTime() = time / timeSteps.
    void incrementTime();
    float currentTime() const;

    const Vertex3f* vertices() const { return vertices_.data(); }
    const Vertex2f* baseVertices() const { return baseVertices_.data(); }
    const Vertex2f* textureArray() const { return texCoords_.data(); }
    const uint16_t* frontFaces() const { return faces_.data(); }
    const uint16_t* backFaces() const { return faces_.data() + 3 * static_cast<size_t>(numFaces_); }
    uint16_t numVertices() const { return numVertices_; }
    uint16_t numFaces() const { return numFaces_; }
    const uint16_t* frontStrip() const { return frontStrip_.data(); }
    const uint16_t* backStrip() const { return backStrip_.data(); }
    uint16_t stripLength() const { return stripLength_; }
    FlipCardMeshDeformer* getDeformer() const { return deformer.get(); }

    int direction = kNone;
    float width = 0.8f;
    float height = 1.0f;
    uint16_t columns = 20;
    uint16_t rows = 25;
    uint16_t time = 0;
    uint16_t timeSteps = 120;
    std::unique_ptr<FlipCardMeshDeformer> deformer;

private:
    std::vector<Vertex2f> baseVertices_;
    std::vector<Vertex3f> vertices_;
    std::vector<Vertex2f> texCoords_;
    uint16_t numVertices_ = 0;
    std::vector<uint16_t> faces_;
    uint16_t numFaces_ = 0;
    std::vector<uint16_t> frontStrip_;
    std::vector<uint16_t> backStrip_;
    uint16_t stripLength_ = 0;
};

}  // namespace kzq
