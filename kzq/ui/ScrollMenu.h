// A menu of items that can sit on something scrollable: it does not swallow its
// touch, and it gives the press up as soon as the finger has moved more than 10 points.
#pragma once

#include <vector>

#include "engine/ui/Menu.h"
#include "kzq/ui/ScrollTouchTracker.h"

namespace engine {
class MenuItem;
}

namespace kzq {

class ScrollMenu : public engine::Menu {
public:
    // A menu of the items in order (null entries skipped), autoreleased; null when the
    // menu cannot be initialised.
    static ScrollMenu* create(const std::vector<engine::MenuItem*>& items = {});
    static ScrollMenu* createWithItem(engine::MenuItem* item) { return create({item}); }

    // Touches beyond this size from the menu's origin are refused.
    void setTouchSize(const engine::Size& size) { tracker_.setTouchSize(size); }
    // Enabling installs the non-swallowing listener (never the engine's own).
    void setTouchEnabled(bool enabled) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool isTracking() const { return tracker_.tracking; }

protected:
    ScrollMenu() = default;

private:
    ScrollTouchTracker tracker_;
};

}  // namespace kzq
