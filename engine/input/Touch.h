// One finger on the screen, from touch-down to lift: its id and its locations in
// world (design) points, origin bottom left, y up.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    // Autoreleased; id and touch-down location.
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    // Where it was before the last move (the touch-down point before any move).
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    // Last move: location minus previous location.
    Vec2 getDelta() const { return location_ - previousLocation_; }
    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
