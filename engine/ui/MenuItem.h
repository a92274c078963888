// An item of a menu: a node that the menu selects while a finger is on it and
// activates (calls its callback with itself) when the finger lifts on it. The
// menu hit-tests its content rectangle in its own space. Anchor (0.5, 0.5).
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // An item with a callback (or none). Autoreleased.
    static MenuItem* create(const Callback& callback = nullptr);
    bool init() override;

    void setCallback(const Callback& callback) { callback_ = callback; }
    // Calls the callback with the item when enabled (the item stays alive during it).
    virtual void activate();
    // The finger went on / off the item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // A disabled item is not selected or activated.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether a world point lies on the item's content rectangle.
    bool hitTest(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space.
    Rect rect() const;

    std::string getDescription() const override;

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
