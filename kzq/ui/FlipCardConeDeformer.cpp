/*
 * Rolls flat grid points around a cone. setDeformFactor turns t into the cone's angle and apex,
 * which deformVertex then reads for each point. A factor must be set after deformBegan and before
 * any vertex, since deformBegan leaves the apex on the grid corner (0, 0), where bigR would be 0.
 */
#include "kzq/ui/FlipCardConeDeformer.h"

#include <cmath>

namespace kzq {
namespace {

constexpr float kApexY = -0.1f;
// The cone's angle at the ends of the three stretches of t (radians).
constexpr float kAngle90 = 1.5707964f;
constexpr float kDrop90To40 = 0.8726647f;
constexpr float kAngle40 = 0.6981317f;
constexpr float kDrop40To6 = 0.5934119f;
constexpr float kAngle6 = 0.10471976f;
constexpr float kRise6To90 = 1.4660766f;

}  // namespace

void FlipCardConeDeformer::deformBegan(const FlipCardMesh& /*mesh*/) {
    rho = 0.0f;
    apexY = 0.0f;
}

void FlipCardConeDeformer::setDeformFactor(float t) {
    rho = 0.0f;
    apexY = kApexY;
    if (t <= 0.2f) {
        theta = kAngle90 - kDrop90To40 * t / 0.2f;
    } else if (t <= 0.6f) {
        // At t = 0.4 this gives 0.698 - 0.593 * 0.5 = 0.401 radians, about 23 degrees.
        theta = kAngle40 - kDrop40To6 * (t - 0.2f) / 0.4f;
    } else if (t <= 1.0f) {
        theta = kAngle6 + kRise6To90 * (t - 0.6f) / 0.4f;
    }
}

void FlipCardConeDeformer::deformVertex(Vertex2f in, Vertex3f& out) {
    const double x = in.x;
    const double y = in.y - apexY;
    const double bigR = std::sqrt(x * x + y * y);
    const double sinTheta = std::sin(theta);
    const auto r = static_cast<float>(bigR * sinTheta);
    // Dividing by sinTheta keeps the arc's length while its radius shrinks from bigR to r. At 90
    // degrees sinTheta is 1 and the point comes out where it went in.
    const auto beta = static_cast<float>(std::asin(x / bigR) / sinTheta);
    const auto vx = static_cast<float>(r * std::sin(beta));
    const double lift = r * (1.0 - std::cos(beta));
    const auto vy = static_cast<float>(bigR + apexY - lift * sinTheta);
    const auto vz = static_cast<float>(lift * std::cos(theta));
    const double cosRho = std::cos(rho);
    const double sinRho = std::sin(rho);
    out.x = static_cast<float>(vx * cosRho - vz * sinRho);
    out.y = vy;
    out.z = static_cast<float>(vx * sinRho + vz * cosRho);
}

}  // namespace kzq
