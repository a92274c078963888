/*
 * Paints its content rectangle in one colour, using the node's own colour and opacity as the only
 * storage for it. The creation and init variants without a size fill in the window's size and end
 * in the three-argument initWithColor(), so a derived class that overrides that one sees them all.
 */
#include "engine/nodes/LayerColor.h"

#include <cstdio>

#include "engine/base/Director.h"
#include "engine/base/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    auto* layer = new LayerColor();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base version is named explicitly: a plain init() would come back here through
    // LayerColor::init() without end.
    if (!Layer::init()) return false;
    setColor(Color3B(color));
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the window's size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    // The four corners are mapped one by one, in order around the rectangle, so a rotated layer is
    // filled as a rotated shape and not as its bounding box.
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0.0f, 0.0f)), nodeToWorld.apply(Vec2(size.width, 0.0f)),
                             nodeToWorld.apply(Vec2(size.width, size.height)),
                             nodeToWorld.apply(Vec2(0.0f, size.height))};
    renderer.fillQuad(corners, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

std::string LayerColor::getDescription() const {
    char text[64];
    // Reports the layer's own values, before any fading or tinting by a parent.
    const Color3B& c = getColor();
    std::snprintf(text, sizeof(text), "fill=(%d,%d,%d,%d)", c.r, c.g, c.b, getOpacity());
    return text;
}

}  // namespace engine
