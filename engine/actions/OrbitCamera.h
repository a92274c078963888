// Turns the camera of a node about it: radius, z angle (from the view axis; 90
// stands a card on edge) and x angle (about the view axis), each from a start
// value by a change. Only the angles are kept, on the node (Node::getCameraOrbit*).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    // Autoreleased; seconds, then radius, z angle and x angle (degrees) each as start and change.
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(double progress) override;

private:
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX)
        : ActionInterval(duration),
          radius_(radius),
          deltaRadius_(deltaRadius),
          angleZ_(angleZ),
          deltaAngleZ_(deltaAngleZ),
          angleX_(angleX),
          deltaAngleX_(deltaAngleX) {}

    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
};

}  // namespace engine
