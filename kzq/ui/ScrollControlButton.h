// A push button that can sit on something scrollable: it does not swallow its touch,
// so the scrolling layer under it still gets it, and it gives the press up as soon as
// the finger has moved more than 10 points. Its scene-file loader is registered as
// "ScrollControlButton".
#pragma once

#include <string>

#include "engine/reader/ControlButtonLoader.h"
#include "engine/ui/ControlButton.h"
#include "kzq/ui/ScrollTouchTracker.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace kzq {

class ScrollControlButton : public engine::ControlButton {
public:
    // Autoreleased, like the engine button's creators of the same arguments.
    static ScrollControlButton* create();
    static ScrollControlButton* create(engine::Label* title, engine::Scale9Sprite* background);
    static ScrollControlButton* create(const std::string& title, const std::string& font, float fontSize);
    static ScrollControlButton* create(engine::Scale9Sprite* background);

    // Touches beyond this size from the button's origin are refused.
    void setTouchSize(const engine::Size& size) { tracker_.setTouchSize(size); }
    // Enabling installs the non-swallowing listener (never the engine's own).
    void setTouchEnabled(bool enabled) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool isTracking() const { return tracker_.tracking; }

protected:
    ScrollControlButton() = default;

private:
    static ScrollControlButton* finish(ScrollControlButton* button);

    ScrollTouchTracker tracker_;
};

// Makes ScrollControlButtons with the engine button's scene-file properties.
class ScrollControlButtonLoader : public engine::ControlButtonLoader {
public:
    // A new loader, autoreleased.
    static ScrollControlButtonLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::SceneReader* reader) override;

protected:
    ScrollControlButtonLoader() = default;
};

}  // namespace kzq
