/*
 * Sends a staggered group of icons along Bezier curves and counts, for coins and experience
 * separately, the flights whose refresh is still owed. Launching raises the count; the first
 * icon's landing or finishNow lowers it and sends the event. The landing callback captures this
 * object, so it must outlive the icons' running actions.
 */
#include "view/RewardFlight.h"

#include <vector>

#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "kzq/core/Random.h"
#include "logic/EventMan.h"
#include "logic/LogicMan.h"

namespace {

constexpr const char* kCoinIcon = "img/ui/lobby/coin.png";
constexpr const char* kExpIcon = "img/ui/lobby/exp.png";
constexpr float kCoinScale = 1.0f;
constexpr float kExpScale = 0.5f;

}  // namespace

void RewardFlight::flyCoins(engine::Node* parent, const engine::Vec2& start) {
    // Counted before the launch, so finishNow can settle the flight from the moment it starts.
    ++coinRefreshesPending_;
    fly(parent, kCoinIcon, kCoinScale, start, kCoinTarget, &RewardFlight::coinsLanded);
}

void RewardFlight::flyExp(engine::Node* parent, const engine::Vec2& start) {
    ++expRefreshesPending_;
    fly(parent, kExpIcon, kExpScale, start, kExpTarget, &RewardFlight::expLanded);
}

void RewardFlight::finishNow() {
    while (coinRefreshesPending_ > 0) coinsLanded();
    while (expRefreshesPending_ > 0) expLanded();
}

void RewardFlight::coinsLanded() {
    // finishNow may already have settled this flight; a later landing then finds zero and sends
    // nothing.
    if (coinRefreshesPending_ <= 0) return;
    // Lowered before the event goes out, so a listener asking isCoinRefreshPending no longer sees
    // this refresh.
    --coinRefreshesPending_;
    EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
}

void RewardFlight::expLanded() {
    if (expRefreshesPending_ <= 0) return;
    --expRefreshesPending_;
    EventMan::getInstance()->dispatchEvent(kEventTypeExpChanged);
    // Comes after the experience event has been dispatched, so the queued event follows the
    // refresh.
    LogicMan::getInstance()->checkDelayedEvent();
}

void RewardFlight::fly(engine::Node* parent, const char* image, float scale, const engine::Vec2& start,
                       const engine::Vec2& target, void (RewardFlight::*landed)()) {
    for (int i = 0; i < kIconCount; ++i) {
        engine::Sprite* icon = engine::Sprite::create(image);
        if (icon == nullptr) continue;
        const auto u = static_cast<float>(kzq::Random::dRandomUniform1());
        const auto v = static_cast<float>(kzq::Random::dRandomUniform1());
        // Icons leave from a small square around the reward, in the parent's space.
        const engine::Vec2 from =
            parent->convertToNodeSpace(engine::Vec2(start.x + kSpread * (u - 0.5f), start.y + kSpread * (v - 0.5f)));
        const engine::Vec2 to = parent->convertToNodeSpace(target);
        // The weights bend the path off the straight line: from (0, 0) to (100, 100) the control
        // points are (40, 20) and (80, 60).
        const engine::Vec2 control1(0.7f * from.x + 0.4f * to.x, 0.7f * from.y + 0.2f * to.y);
        const engine::Vec2 control2(0.3f * from.x + 0.8f * to.x, 0.3f * from.y + 0.6f * to.y);
        icon->setName("flyingIcon");
        icon->setScale(scale);
        icon->setPosition(from);
        parent->addChild(icon, kIconZOrder);
        std::vector<engine::FiniteTimeAction*> steps;
        // Icon 14, the last, waits 14 * 0.04 = 0.56 seconds and lands 1.56 seconds after the
        // launch.
        if (i > 0) steps.push_back(engine::DelayTime::create(kStagger * static_cast<float>(i)));
        steps.push_back(engine::BezierTo::create(kFlightSeconds, control1, control2, to));
        // Only icon 0 reports, giving one refresh per flight instead of fifteen; the call precedes
        // the icon's removal.
        if (i == 0) steps.push_back(engine::CallFunc::create([this, landed] { (this->*landed)(); }));
        steps.push_back(engine::RemoveSelf::create());
        icon->runAction(engine::Sequence::create(steps));
    }
}
