// A menu that remembers where the touch that activated an item was lifted, so
// the item's callback can read it (getTouchEndPos, world points).
#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/Menu.h"

namespace kzq {

class TouchPosMenu : public engine::Menu {
public:
    // A menu of the items up to the null that ends the list; autoreleased,
    // null when the menu cannot be set up.
    static TouchPosMenu* create(engine::MenuItem* item, ...);
    static TouchPosMenu* createWithItem(engine::MenuItem* item);

    // Keeps the lift point, then the menu's own handling (which activates the
    // item under it).
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Where the last touch the menu handled was lifted; (0, 0) before any.
    const engine::Vec2& getTouchEndPos() const { return touchEndPos; }

protected:
    TouchPosMenu() = default;

private:
    engine::Vec2 touchEndPos;
};

}  // namespace kzq
