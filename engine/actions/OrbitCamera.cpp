/*
 * Blends three camera values side by side and hands them to the node in one call. The start values
 * come from create and are not read from the node, so a running orbit replaces whatever the node
 * had.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* action = new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    action->autorelease();
    return action;
}

void OrbitCamera::update(double progress) {
    if (!target_) return;
    // Each end is start plus change: z angle 0 with change 90 gives 45 at progress 0.5.
    target_->setCameraOrbit(Interpolation::lerp(radius_, radius_ + deltaRadius_, progress),
                            Interpolation::lerp(angleZ_, angleZ_ + deltaAngleZ_, progress),
                            Interpolation::lerp(angleX_, angleX_ + deltaAngleX_, progress));
}

}  // namespace engine
