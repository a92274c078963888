/*
 * Builds a FadeTo with its end fixed at 0; start value and blending are inherited.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
