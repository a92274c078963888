// The base of every popup: a full-window layer that claims and swallows every touch
// that reaches it, with a separate dim layer that it puts behind itself and fades in.
#pragma once

#include <cstdint>

#include "engine/base/Color4B.h"
#include "engine/nodes/LayerColor.h"

namespace kzq {

class ModalLayer : public engine::LayerColor {
public:
    // Seconds the dim layer takes to fade in, and the pop-in's zoom.
    static constexpr float kDarkenSeconds = 0.4f;
    static constexpr float kPopInSeconds = 0.4f;
    static constexpr float kPopInStartScale = 0.3f;

    // A layer dimming with `colour` (its alpha is the dim opacity), autoreleased;
    // null when initialisation fails.
    static ModalLayer* create(const engine::Color4B& colour, bool popIn, bool noDarken);

    using engine::LayerColor::initWithColor;
    // Makes the dim layer (the colour's RGB at alpha 0, target alpha the colour's),
    // makes this layer an invisible window-sized colour layer and turns on its
    // swallowing touch listener. False when the colour layer cannot be initialised.
    bool initWithColor(const engine::Color4B& colour) override;

    // The dim layer (null before initWithColor).
    virtual engine::LayerColor* getBg() const { return bg_; }
    // Holds a new dim layer (a reference taken) and drops the old one.
    virtual void setBg(engine::LayerColor* bg);
    // Fades the dim layer from 0 to the target alpha over kDarkenSeconds.
    void darken();

    // The first time it enters (while its dim layer has no parent): the dim layer goes
    // into this layer's parent at this layer's z, just below it; it fades in unless
    // noDarken, and with popIn this layer zooms from 0.3 to 1 with back-out easing.
    void onEnterTransitionDidFinish() override;
    // Takes the dim layer out of its parent, then this layer. A parent's removeChild
    // does not come here and leaves the dim layer behind.
    void removeFromParentAndCleanup(bool cleanup) override;
    // Claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool isPopIn() const { return popIn_; }
    bool isNoDarken() const { return noDarken_; }
    // The dim layer's final opacity, 0..255.
    uint8_t getDimAlpha() const { return alpha_; }

protected:
    ModalLayer() = default;
    ~ModalLayer() override;

    // Whether the dim layer is in a parent: an entrance has already run.
    bool hasEntered() const;

    engine::LayerColor* bg_ = nullptr;  // held
    bool popIn_ = false;
    bool noDarken_ = false;
    uint8_t alpha_ = 0;
};

}  // namespace kzq
