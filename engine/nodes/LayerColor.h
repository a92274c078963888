// A layer filled with one colour and opacity, window-sized unless told otherwise.
// Its colour and opacity do not cascade to its children by default.
#pragma once

#include "engine/base/Color4B.h"
#include "engine/nodes/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // A transparent black layer of the window's size, autoreleased.
    static LayerColor* create();
    // A layer of the colour (its alpha is the opacity), window-sized, or of the
    // size given in points; autoreleased, null when initialisation fails.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    // Sets colour, opacity and the window's size. Returns success.
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    // Fills the content rectangle with the displayed colour and opacity.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override;

protected:
    LayerColor() = default;
};

}  // namespace engine
