/*
 * Keeps a static pointer to the showing indicator, set by start() and cleared by stop(), by a
 * replacement or by the destructor. The pointer holds no reference: the layer is autoreleased and
 * its parent keeps it alive. Removal therefore leads to the destructor, which sends the stop event
 * through the shared static dispatcher. setLabel() and setTimeout() act on whatever the pointer
 * names when they are called, so they have an effect only after start().
 */
#include "kzq/ui/IndicatorLayer.h"

#include <new>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/WEvent.h"

namespace kzq {

namespace {

constexpr float kSpinSeconds = 1.0f;
constexpr float kSpinDegrees = 360.0f;

const std::string& updateKey() {
    static const std::string key("IndicatorLayer::update");
    return key;
}

}  // namespace

IndicatorLayer* IndicatorLayer::_currentIndicator = nullptr;
// Never destroyed: indicators freed at process exit still find it.
WEventDispatcher& IndicatorLayer::_stopEd = *new WEventDispatcher();

void IndicatorLayer::start(engine::Node* icon, engine::Node* spinner, engine::Node* parent, bool rotate,
                           const engine::Color4B& colour) {
    if (_currentIndicator != nullptr) {
        IndicatorLayer* old = _currentIndicator;
        // Cleared before the removal, so code that runs during it already sees no current
        // indicator.
        _currentIndicator = nullptr;
        old->removeFromParent();
    }
    if (parent == nullptr) parent = engine::Director::getInstance()->getRunningScene();
    if (parent == nullptr) return;
    auto* layer = new (std::nothrow) IndicatorLayer();
    if (layer == nullptr) return;
    // Autoreleased before init(), so the failure return below needs no delete.
    layer->autorelease();
    // A layer whose colour layer failed would show nothing and swallow nothing.
    if (!layer->init(icon, spinner, rotate, colour)) return;
    _currentIndicator = layer;
    parent->addChild(layer, kZOrder);
}

bool IndicatorLayer::init(engine::Node* icon, engine::Node* spinner, bool rotate, const engine::Color4B& colour) {
    if (!initWithColor(colour)) return false;
    if (icon != nullptr) addChild(icon);
    if (spinner != nullptr) {
        // The same node may be passed as icon and spinner; it is added once, because a node can
        // have only one parent.
        if (spinner != icon) addChild(spinner);
        if (rotate)
            spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, kSpinDegrees)));
    }
    return true;
}

void IndicatorLayer::stop() {
    if (_currentIndicator == nullptr) return;
    IndicatorLayer* old = _currentIndicator;
    _currentIndicator = nullptr;
    old->removeFromParent();
}

void IndicatorLayer::setLabel(engine::Node* label) {
    if (_currentIndicator == nullptr) return;
    // Runs for a null label too, which is how a label is taken away without a new one.
    _currentIndicator->removeChildByTag(kLabelTag, true);
    if (label != nullptr) _currentIndicator->addChild(label, 0, kLabelTag);
}

void IndicatorLayer::setTimeout(float seconds) {
    IndicatorLayer* layer = _currentIndicator;
    if (layer == nullptr) return;
    // The comparison is made in double: 0.01f widens to about 0.0099999998, so a time-out of 0.01f
    // cancels instead of scheduling.
    if (static_cast<double>(seconds) > kMinTimeoutSeconds) {
        layer->schedule([layer](float dt) { layer->update(dt); }, seconds, updateKey());
    } else {
        layer->unschedule(updateKey());
    }
}

void IndicatorLayer::addStopListener(const void* listener, WEventCallback callback, int priority) {
    _stopEd.addEventListener(kEventTypeIndicatorStop, listener, std::move(callback), std::string(), priority);
}

void IndicatorLayer::update(float) { stop(); }

void IndicatorLayer::onExit() {
    // The scheduled callback captures the bare layer pointer, so it must not outlive the layer's
    // time on stage.
    unschedule(updateKey());
    ModalLayer::onExit();
}

IndicatorLayer::~IndicatorLayer() {
    // By now start() may have stored a newer indicator here; only a pointer to this layer may be
    // cleared.
    if (_currentIndicator == this) _currentIndicator = nullptr;
    WEvent event(kEventTypeIndicatorStop);
    // Dispatched before the listeners are dropped, or none of them would hear this stop.
    _stopEd.dispatchEvent(&event);
    _stopEd.removeAllListeners();
}

}  // namespace kzq
