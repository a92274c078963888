/*
 * Puts a turning spinner and an optional label on the shared IndicatorLayer. It keeps no state of
 * its own: whether something is showing is read from the layer's current instance.
 */
#include "view/IndicatorHelper.h"

#include <utility>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kzq/ui/IndicatorLayer.h"
#include "view/NodeFactory.h"

namespace {

constexpr float kTurnSeconds = 1.0f;

}  // namespace

void IndicatorHelper::start(engine::Node* parent) {
    // With no parent given, a spinner already showing is kept and only loses its timeout, so it
    // stays until stopped or given a new one. With a parent, a new spinner is started regardless.
    if (parent == nullptr && isShowing()) {
        cancelTimeout();
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* spinner = engine::Sprite::create(kImage);
    spinner->setPosition(win.width / 2, win.height / 2);
    // Each turn lasts one second, so degrees per second is also the angle of one turn; another
    // kTurnSeconds would need the angle scaled.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegreesPerSecond)));
    kzq::IndicatorLayer::start(spinner, nullptr, parent, false, kPopupDimColour);
}

void IndicatorHelper::stop() { kzq::IndicatorLayer::stop(); }

bool IndicatorHelper::isShowing() { return kzq::IndicatorLayer::current() != nullptr; }

// A timeout of 0 stands for none.
void IndicatorHelper::cancelTimeout() { kzq::IndicatorLayer::setTimeout(0.0f); }

void IndicatorHelper::setTimeout(float seconds) { kzq::IndicatorLayer::setTimeout(seconds); }

void IndicatorHelper::setLabel(const char* text, const engine::Color3B& colour) {
    // Without an indicator there is no layer to carry a label, so the call does nothing; start has
    // to come first.
    if (!isShowing()) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Label* label = engine::Label::createWithSystemFont(text != nullptr ? text : "", kLabelFont, kLabelFontSize);
    label->setColor(colour);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(win.width / 2, win.height / 2 - kLabelDrop);
    kzq::IndicatorLayer::setLabel(label);
}

void IndicatorHelper::addStopListener(void* target, std::function<void(kzq::WEvent*)> callback, int priority) {
    kzq::IndicatorLayer::addStopListener(target, std::move(callback), priority);
}
