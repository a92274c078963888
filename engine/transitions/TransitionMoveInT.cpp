#include "engine/transitions/TransitionMoveInT.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"

namespace engine {
namespace {

// How sharply the slide slows down on arrival.
constexpr float kArrivalEaseRate = 2.0f;

}  // namespace

TransitionMoveInT* TransitionMoveInT::create(float duration, Scene* scene) {
    auto* transition = new TransitionMoveInT();
    if (!transition->initWithDuration(duration, scene)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

TransitionMoveInT::~TransitionMoveInT() {
    if (slide_) slide_->release();
}

void TransitionMoveInT::startTransition() {
    Scene* in = getInScene();
    in->setPosition(0.0f, Director::getInstance()->getWinSize().height);
    if (slide_) slide_->release();
    slide_ = in->runAction(EaseOut::create(MoveTo::create(getDuration(), Vec2::ZERO), kArrivalEaseRate));
    slide_->retain();
    // Added after the slide, so in the last frame the scene is in place before the end.
    runAction(Sequence::create(DelayTime::create(getDuration()), CallFunc::create([this]() { finish(); })));
}

void TransitionMoveInT::completeNow() {
    stopAllActions();
    Scene* in = getInScene();
    if (slide_ && slide_->getTarget() == in) in->stopAction(slide_);
    in->setPosition(Vec2::ZERO);
}

}  // namespace engine
