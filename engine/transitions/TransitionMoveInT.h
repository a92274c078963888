// A transition in which the incoming scene slides in from above the window and
// comes to rest over the outgoing one, slowing down as it arrives.
#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

class Action;

class TransitionMoveInT : public TransitionScene {
public:
    // Autoreleased; seconds and the incoming scene. Null scene: logged, null.
    static TransitionMoveInT* create(float duration, Scene* scene);

protected:
    void startTransition() override;
    void completeNow() override;

private:
    TransitionMoveInT() = default;
    ~TransitionMoveInT() override;

    Action* slide_ = nullptr;  // held; runs on the incoming scene
};

}  // namespace engine
