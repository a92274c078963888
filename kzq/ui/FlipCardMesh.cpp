/*
 * Builds the card's flat grid with its index lists and keeps a second, curled copy of the
 * vertices. createMesh sizes the arrays, setDeformerType picks the curl, and deformForTime passes
 * the factor to the deformer and then each flat vertex through it. The deformer takes size and
 * direction from the mesh only in deformBegan, so a change to them needs that call before the next
 * deformForTime.
 */
#include "kzq/ui/FlipCardMesh.h"

#include "kzq/ui/FlipCardConeDeformer.h"
#include "kzq/ui/FlipCardCylinderDeformer.h"

namespace kzq {

// Columns and rows must not be 0, as positions are divided by them, and the counts must fit 16
// bits. The default 20 x 25 cells give 21 * 26 = 546 vertices and 1000 triangles a side.
void FlipCardMesh::createMesh() {
    const int c = columns;
    const int r = rows;
    const int s = c + 1;
    numFaces_ = static_cast<uint16_t>(2 * c * r);
    numVertices_ = static_cast<uint16_t>(s * (r + 1));
    baseVertices_.assign(numVertices_, Vertex2f{});
    vertices_.assign(numVertices_, Vertex3f{});
    texCoords_.assign(numVertices_, Vertex2f{});
    size_t i = 0;
    for (int j = 0; j <= r; ++j) {
        for (int k = 0; k <= c; ++k, ++i) {
            baseVertices_[i] = {static_cast<float>(k) * width / static_cast<float>(c),
                                static_cast<float>(j) * height / static_cast<float>(r)};
            vertices_[i] = {baseVertices_[i].x, baseVertices_[i].y, 0.0f};
            texCoords_[i] = {static_cast<float>(k) / static_cast<float>(c),
                             1.0f - static_cast<float>(j) / static_cast<float>(r)};
        }
    }
    createTriangleStrip();
}

// Even rows run left to right and odd rows back again, the back strip the opposite way. For 1 x 2
// cells the front strip is 2 0 3 1, the joining 3, then 5 3 4 2: nine indices, as 2 * 2 * 2 + 2 -
// 1 says.
void FlipCardMesh::createTriangleStrip() {
    const int c = columns;
    const int r = rows;
    const int s = c + 1;
    stripLength_ = static_cast<uint16_t>(2 * s * r + r - 1);
    frontStrip_.clear();
    backStrip_.clear();
    frontStrip_.reserve(stripLength_);
    backStrip_.reserve(stripLength_);
    auto index = [](int v) { return static_cast<uint16_t>(v); };
    for (int j = 0; j < r; ++j) {
        const int a = j * s;
        const int b = (j + 1) * s;
        const bool even = j % 2 == 0;
        for (int k = 0; k <= c; ++k) {
            if (even) {
                frontStrip_.push_back(index(b + k));
                frontStrip_.push_back(index(a + k));
                backStrip_.push_back(index(b + c - k));
                backStrip_.push_back(index(a + c - k));
            } else {
                frontStrip_.push_back(index(b + c - k));
                frontStrip_.push_back(index(a + c - k));
                backStrip_.push_back(index(b + k));
                backStrip_.push_back(index(a + k));
            }
        }
        if (j == r - 1) break;
        // One joining index turns the strip into the next row.
        frontStrip_.push_back(index(even ? b + c : b));
        // Running a row backwards reverses its winding. A row has an even number of indices, so
        // the single joining one starts the next row at an odd place, which reverses the winding
        // again and keeps the faces on one side.
        backStrip_.push_back(index(even ? b : b + c));
    }
}

// createMesh() does not fill this list, so this has to run before frontFaces() or backFaces() is
// read. numFaces_ counts one side: 1000 triangles take 6000 indices, the back ones from 3000 on.
void FlipCardMesh::createTriangleArray() {
    const int c = columns;
    const int r = rows;
    const int s = c + 1;
    numFaces_ = static_cast<uint16_t>(2 * c * r);
    faces_.assign(6 * static_cast<size_t>(numFaces_), 0);
    const size_t back = 3 * static_cast<size_t>(numFaces_);
    for (int i = 0; i < c * r; ++i) {
        // Row and column of the cell, then its corners: g and h below, l and l1 above. With 20
        // columns, cell 21 is row 1, column 1, and its corners are 22, 23, 43 and 44.
        const int e = i / c;
        const int f = i % c;
        const auto g = static_cast<uint16_t>(f + s * e);
        const auto h = static_cast<uint16_t>(g + 1);
        const auto l = static_cast<uint16_t>(f + s * (e + 1));
        const auto l1 = static_cast<uint16_t>(l + 1);
        const size_t at = 6 * static_cast<size_t>(i);
        const uint16_t front[6] = {h, l, g, h, l1, l};
        // The same two triangles with two corners swapped, so they wind the other way.
        const uint16_t backFace[6] = {h, g, l, h, l, l1};
        for (size_t n = 0; n < 6; ++n) {
            faces_[at + n] = front[n];
            faces_[back + at + n] = backFace[n];
        }
    }
}

void FlipCardMesh::setDeformerType(int type) {
    if (type == kCone) {
        deformer = std::make_unique<FlipCardConeDeformer>();
    } else if (type == kCylinder) {
        deformer = std::make_unique<FlipCardCylinderDeformer>();
    }
    // A new deformer knows nothing of the mesh yet; direction, width and height should be set by
    // now.
    deformBegan();
}

void FlipCardMesh::deformBegan() {
    if (deformer) deformer->deformBegan(*this);
}

void FlipCardMesh::deformForTime(float t) {
    if (!deformer) return;
    deformer->setDeformFactor(t);
    deform();
}

void FlipCardMesh::deform() {
    if (!deformer) return;
    // Starting from the flat grid each time keeps curls from adding up, so the factor can move
    // both ways.
    for (size_t i = 0; i < baseVertices_.size(); ++i) deformer->deformVertex(baseVertices_[i], vertices_[i]);
}

void FlipCardMesh::incrementTime() {
    if (timeSteps == 0) return;
    // With 120 steps, 119 is followed by 0, so currentTime() then runs from 0 to 119/120 and does
    // not reach 1.
    time = static_cast<uint16_t>((time + 1) % timeSteps);
}

float FlipCardMesh::currentTime() const {
    return timeSteps == 0 ? 0.0f : static_cast<float>(time) / static_cast<float>(timeSteps);
}

}  // namespace kzq
