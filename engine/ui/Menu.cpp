/*
 * Tracks one finger over the child items and turns its path into selected, unselected and activate
 * calls. The touch handlers look up the item under the finger with itemAt and pass it to select,
 * which alone changes selectedItem_ and keeps a reference on it. Lifting the finger clears the
 * selection first and then activates the item.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// Gives back the reference taken by select, without calling unselected on the item.
Menu::~Menu() {
    if (selectedItem_) selectedItem_->release();
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    setTouchEnabled(true);
    return true;
}

// Walks the children from last to first, so where two items overlap the later one in the list
// wins. Children that are not menu items are passed over.
MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_) return;
    // The new item is retained and stored before the old one is told, so code run by unselected
    // already sees the new selection.
    if (item) item->retain();
    MenuItem* old = selectedItem_;
    selectedItem_ = item;
    if (old) {
        old->unselected();
        old->release();
    }
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !enabled_ || !isVisibleUpwards()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_) return;
    select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (!tracking_) return;
    tracking_ = false;
    MenuItem* item = selectedItem_;
    if (!item) return;
    // Clearing the selection drops the menu's reference, and the callback may remove the item, so
    // this extra one keeps it alive until the last line.
    item->retain();
    select(nullptr);
    // Only the item still under the finger fires (it may have moved or been disabled).
    if (item->isEnabled() && item->isVisible() && item->hitTest(touch->getLocation())) item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    tracking_ = false;
    select(nullptr);
}

void Menu::onExit() {
    tracking_ = false;
    // Done before the base class leaves the stage, so the item does not come back still looking
    // pressed.
    select(nullptr);
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Unselecting first keeps a removed item from staying selected and held by the menu.
    if (child && child == selectedItem_) select(nullptr);
    Layer::removeChild(child, cleanup);
}

std::string Menu::getDescription() const { return enabled_ ? "enabled" : "disabled"; }

}  // namespace engine
