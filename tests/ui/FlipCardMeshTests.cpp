// The peel-off card's mesh and its two deformers: the grid and its strips, the
// deformers' values where t begins, turns and ends, and the choice of deformer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kzq/ui/FlipCardConeDeformer.h"
#include "kzq/ui/FlipCardCylinderDeformer.h"
#include "kzq/ui/FlipCardMesh.h"

namespace {

using kzq::FlipCardMesh;
using kzq::Vertex2f;
using kzq::Vertex3f;

// Builds card meshes in memory, with no scene and no drawing, and compares their indices, vertices
// and angles with values worked out by hand. The settings go in first, createMesh turns them into
// a flat grid, and setDeformerType then lets a deformer read the direction. deformForTime moves
// the vertices, while baseVertices keeps the flat grid to compare with. Some cases drive a
// deformer alone, point by point, so that its arithmetic can be followed.
constexpr float kTolerance = 1e-5f;
constexpr float kDegree = 3.14159265f / 180.0f;

std::vector<uint16_t> strip(const uint16_t* indices, uint16_t length) { return {indices, indices + length}; }

TEST(FlipCardMeshTest, TheGridHasItsVerticesStripsAndTextureCorners) {
    FlipCardMesh small;
    small.columns = 2;
    small.rows = 2;
    small.createMesh();
    EXPECT_EQ(small.numVertices(), 9);
    EXPECT_EQ(small.numFaces(), 8);
    ASSERT_EQ(small.stripLength(), 13);
    // The first row of cells runs left to right and the second comes back right to left. The turn
    // at 5, 2, 5, 8, 5 makes three triangles without area, (5,2,5), (2,5,8) and (5,8,5). The 13
    // indices therefore give 11 triangles, of which 8 cover the grid.
    EXPECT_EQ(strip(small.frontStrip(), 13), (std::vector<uint16_t>{3, 0, 4, 1, 5, 2, 5, 8, 5, 7, 4, 6, 3}));
    EXPECT_EQ(strip(small.backStrip(), 13), (std::vector<uint16_t>{5, 2, 4, 1, 3, 0, 3, 6, 3, 7, 4, 8, 5}));
    const Vertex2f* uv = small.textureArray();
    EXPECT_EQ(uv[0].x, 0.0f);
    // The texture's y runs against the mesh's y: vertex 8, at the top with y = 1, has texture y =
    // 0.
    EXPECT_EQ(uv[0].y, 1.0f);
    EXPECT_EQ(uv[8].x, 1.0f);
    EXPECT_EQ(uv[8].y, 0.0f);
    EXPECT_FLOAT_EQ(small.baseVertices()[8].x, 0.8f);
    EXPECT_FLOAT_EQ(small.baseVertices()[8].y, 1.0f);

    FlipCardMesh standard;
    standard.createMesh();
    // The default grid is 20 by 25 cells, so 21 * 26 = 546 vertices and 500 * 2 = 1000 triangles.
    // The strip takes 2 * 21 indices for each of 25 rows and one more at each of the 24 turns:
    // 1050 + 24 = 1074.
    EXPECT_EQ(standard.numVertices(), 546);
    EXPECT_EQ(standard.numFaces(), 1000);
    EXPECT_EQ(standard.stripLength(), 1074);
    // Every cell's two triangles, once per face list.
    standard.createTriangleArray();
    // Both lists lie in one array, the back list straight after the front one, so the pointer
    // difference is the front list's length: 500 cells * 2 triangles * 3 indices.
    EXPECT_EQ(standard.backFaces() - standard.frontFaces(), 3000);
    const uint16_t* front = standard.frontFaces();
    EXPECT_EQ(std::vector<uint16_t>(front, front + 6), (std::vector<uint16_t>{1, 21, 0, 1, 22, 21}));
    const uint16_t* back = standard.backFaces();
    // The same two triangles as in front, wound the other way: (1,21,0) becomes (1,0,21).
    EXPECT_EQ(std::vector<uint16_t>(back, back + 6), (std::vector<uint16_t>{1, 0, 21, 1, 21, 22}));
}

TEST(FlipCardMeshTest, TheConeAngleNarrowsToSixDegreesAndWidensBack) {
    struct Case {
        float t;
        float degrees;
    };
    kzq::FlipCardConeDeformer cone;
    // 65 degrees at 0.1 lies midway between 90 and 40, which pins an even fall over the first
    // fifth.
    for (const Case& c : {Case{0.0f, 90}, Case{0.1f, 65}, Case{0.2f, 40}, Case{0.6f, 6}, Case{1.0f, 90}}) {
        cone.setDeformFactor(c.t);
        EXPECT_NEAR(cone.theta, c.degrees * kDegree, 1e-5) << "t=" << c.t;
        EXPECT_EQ(cone.apexY, -0.1f);
    }
    // Sets a known angle first: had 1.5 been clamped to 1, theta would read 90 degrees instead of
    // 6.
    cone.setDeformFactor(0.6f);
    cone.setDeformFactor(1.5f);
    EXPECT_NEAR(cone.theta, 6 * kDegree, 1e-5) << "past 1 the angle stays";

    // The spine x = 0 never moves; a point off it leaves the plane.
    cone.setDeformFactor(0.5f);
    Vertex3f out;
    cone.deformVertex({0.0f, 0.7f}, out);
    EXPECT_NEAR(out.x, 0.0f, kTolerance);
    EXPECT_NEAR(out.y, 0.7f, kTolerance);
    EXPECT_NEAR(out.z, 0.0f, kTolerance);
    cone.deformVertex({0.6f, 0.7f}, out);
    EXPECT_GT(out.z, 0.05f);
    EXPECT_LT(out.x, 0.6f);
}

// Every grid vertex as the cylinder deforms it for one direction at t.
std::vector<Vertex3f> cylinder(int direction, float t) {
    // The size and the cell counts must be set before createMesh, which builds the grid from them,
    // and the direction before setDeformerType, whose deformBegan reads it. The result is a copy
    // because the mesh goes when the function returns.
    FlipCardMesh mesh;
    mesh.width = 0.75f;
    mesh.columns = 6;
    mesh.rows = 8;
    mesh.createMesh();
    mesh.direction = direction;
    mesh.setDeformerType(FlipCardMesh::kCylinder);
    mesh.deformForTime(t);
    return {mesh.vertices(), mesh.vertices() + mesh.numVertices()};
}

TEST(FlipCardMeshTest, TheCylinderLeavesTheCardFlatAtTheStartAndFoldsItFlatAtTheEnd) {
    const int directions[] = {1, 2, 4, 8, 16, 32, 64, 128};
    FlipCardMesh flat;
    flat.width = 0.75f;
    flat.columns = 6;
    flat.rows = 8;
    flat.createMesh();
    for (int direction : directions) {
        SCOPED_TRACE(direction);
        const std::vector<Vertex3f> start = cylinder(direction, 0.0f);
        for (size_t i = 0; i < start.size(); ++i) {
            EXPECT_NEAR(start[i].x, flat.baseVertices()[i].x, kTolerance);
            EXPECT_NEAR(start[i].y, flat.baseVertices()[i].y, kTolerance);
            EXPECT_EQ(start[i].z, 0.0f);
        }
        // At t = 1 the radius is 0: folded points lie flat, mirrored over the line.
        const std::vector<Vertex3f> end = cylinder(direction, 1.0f);
        // Without this count, a deformer that left the card alone would pass too, since an
        // untouched card also has z = 0.
        size_t folded = 0;
        for (size_t i = 0; i < end.size(); ++i) {
            EXPECT_EQ(end[i].z, 0.0f);
            if (std::fabs(end[i].x - flat.baseVertices()[i].x) > kTolerance ||
                std::fabs(end[i].y - flat.baseVertices()[i].y) > kTolerance) {
                ++folded;
            }
        }
        EXPECT_GT(folded, 0u);
    }
}

TEST(FlipCardMeshTest, TheCylinderCurlsThePartInFrontOfItsLine) {
    // The right edge at t = 0.5: the line stands at x = 0.75 - 0.5 = 0.25.
    kzq::FlipCardCylinderDeformer deformer;
    FlipCardMesh mesh;
    mesh.width = 0.75f;
    mesh.direction = FlipCardMesh::kRight;
    deformer.deformBegan(mesh);
    EXPECT_NEAR(deformer.maxRadius, 3.14159265f / 50.0f, 1e-6);
    // The radius is at its maximum at 0.2 and then shrinks as (1 - t) * 1.25 of it: the whole at
    // 0.2, 0.625 of it at 0.5, nothing at 1.
    deformer.setDeformFactor(0.2f);
    EXPECT_EQ(deformer.radius, deformer.maxRadius);
    deformer.setDeformFactor(0.5f);
    EXPECT_NEAR(deformer.radius, 0.5f * 1.25f * deformer.maxRadius, 1e-6);
    EXPECT_NEAR(deformer.linePoint.x, 0.25f, kTolerance);
    Vertex3f out;
    deformer.deformVertex({0.2f, 0.5f}, out);  // behind the line
    EXPECT_EQ(out.x, 0.2f);
    EXPECT_EQ(out.z, 0.0f);
    const float r = deformer.radius;
    const float quarter = r * 3.14159265f / 2.0f;
    // The distance past the line becomes arc length. Here r is about 0.0393, so a quarter turn
    // takes 0.0617 of the card and ends at x = 0.2893, z = 0.0393.
    deformer.deformVertex({0.25f + quarter, 0.5f}, out);  // a quarter round the cylinder
    EXPECT_NEAR(out.x, 0.25f + r, kTolerance);
    EXPECT_NEAR(out.z, r, kTolerance);
    // 0.7 is 0.45 past the line. Half a turn uses up r * pi, about 0.1234, and the remaining
    // 0.3266 runs back flat from the line to x = -0.0766, at the height of the cylinder's top.
    deformer.deformVertex({0.7f, 0.5f}, out);  // past half a turn: folded back on top
    EXPECT_NEAR(out.z, 2.0f * r, kTolerance);
    EXPECT_NEAR(out.x, 0.25f - (0.45f - r * 3.14159265f), kTolerance);
}

TEST(FlipCardMeshTest, AZeroLengthNormalBecomesTheXAxis) {
    struct Case {
        Vertex3f in;
        Vertex3f out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}},
        {{1e-7f, 0, 0}, {1, 0, 0}},
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        Vertex3f v = c.in;
        v.normalize();
        EXPECT_NEAR(v.x, c.out.x, kTolerance);
        EXPECT_NEAR(v.y, c.out.y, kTolerance);
        EXPECT_NEAR(v.z, c.out.z, kTolerance);
    }
}

TEST(FlipCardMeshTest, AnUnknownDeformerTypeKeepsThePresentOne) {
    FlipCardMesh mesh;
    mesh.createMesh();
    mesh.setDeformerType(7);
    EXPECT_EQ(mesh.getDeformer(), nullptr);
    mesh.deformForTime(0.5f);  // without a deformer: nothing
    EXPECT_EQ(mesh.vertices()[5].z, 0.0f);

    mesh.direction = FlipCardMesh::kTop;
    mesh.setDeformerType(FlipCardMesh::kCylinder);
    auto* first = mesh.getDeformer();
    ASSERT_NE(first, nullptr);
    // The unknown type keeps the deformer object but starts it again, so it picks up the new
    // direction. The change from kTop to kLeft is what makes that visible.
    mesh.direction = FlipCardMesh::kLeft;
    mesh.setDeformerType(7);
    EXPECT_EQ(mesh.getDeformer(), first);
    EXPECT_EQ(static_cast<kzq::FlipCardCylinderDeformer*>(first)->direction, FlipCardMesh::kLeft)
        << "its deformBegan ran again";
    mesh.setDeformerType(FlipCardMesh::kCone);
    EXPECT_NE(dynamic_cast<kzq::FlipCardConeDeformer*>(mesh.getDeformer()), nullptr);

    mesh.timeSteps = 3;
    // The time wraps: the third of three steps gives 0, not 1.
    for (float expected : {1.0f / 3, 2.0f / 3, 0.0f}) {
        mesh.incrementTime();
        EXPECT_FLOAT_EQ(mesh.currentTime(), expected);
    }
}

}  // namespace
