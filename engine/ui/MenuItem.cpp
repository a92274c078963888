/*
 * Holds the enabled and selected flags and the callback of a menu item, and answers whether a
 * point hits it. The flags only record state here; subclasses override the setters to show it.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    item->init();
    item->setCallback(callback);
    item->autorelease();
    return item;
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    retain();  // the callback may remove the item
    // Runs a copy, because the callback may call setCallback on this item and would otherwise
    // destroy the function while it is executing.
    const Callback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    // The edges count as inside, and the point is already in the item's own space, where the
    // rectangle starts at (0, 0) whatever the anchor.
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= size.width && p.y <= size.height;
}

Rect MenuItem::rect() const {
    // A 40x20 item with a centred anchor at (100, 50) has its anchor at (20, 10), which gives a
    // rectangle from (80, 40).
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2& position = getPosition();
    return Rect(position.x - anchor.x, position.y - anchor.y, getContentSize().width, getContentSize().height);
}

std::string MenuItem::getDescription() const {
    std::string text = enabled_ ? "enabled" : "disabled";
    if (selected_) text += " selected";
    return text;
}

}  // namespace engine
