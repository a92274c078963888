// A layer of menu items that follows one finger: the item under the finger is
// selected when it goes down, selection follows the finger from item to item (none
// off the items), and the item under the finger when it lifts is activated. Its touch
// listener has scene-graph priority and swallows what it claims, so a menu in a popup
// wins over the popup layer that claims every touch. It claims a touch only when it,
// its ancestors and the item are visible and it and the item are enabled. Like every
// layer it is window-sized with its origin placed by its position; a new menu sits at
// the window centre, so items at (0, 0) are centred.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    // An empty menu, or one holding the items in order (null entries skipped).
    // Autoreleased.
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item selected by the finger now, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // Leaving the stage drops a touch in progress (the item is unselected).
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;
    std::string getDescription() const override;

protected:
    Menu() = default;
    ~Menu() override;
    // The enabled, visible item under a world point, top-most first; null when none.
    MenuItem* itemAt(const Vec2& worldPoint) const;

private:
    void select(MenuItem* item);

    MenuItem* selectedItem_ = nullptr;  // held while selected
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
