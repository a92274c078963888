/*
 * Builds a menu whose touch handlers pass through one tracker, which decides whether the engine
 * menu's own handling, handed over as a lambda, runs. Creation and enabling both install the same
 * kind of listener, and it calls back into these overrides.
 */
#include "kzq/ui/ScrollMenu.h"

#include <new>

namespace kzq {

ScrollMenu* ScrollMenu::create(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new (std::nothrow) ScrollMenu();
    if (menu == nullptr) return nullptr;
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    // Comes after initWithArray because replacing drops what is registered for the menu up to
    // then; a listener added during init would otherwise stay beside this one.
    ScrollTouchTracker::replaceListener(menu);
    menu->autorelease();
    return menu;
}

void ScrollMenu::setTouchEnabled(bool enabled) {
    if (enabled) {
        ScrollTouchTracker::replaceListener(this);
    } else {
        ScrollTouchTracker::removeListener(this);
    }
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return tracker_.began(this, touch, [&] { return engine::Menu::onTouchBegan(touch, event); });
}

void ScrollMenu::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Both handlers are handed over because a move can turn into a cancel; the tracker runs at
    // most one of them.
    tracker_.moved(
        this, touch, [&] { engine::Menu::onTouchMoved(touch, event); },
        [&] { engine::Menu::onTouchCancelled(touch, event); });
}

void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    tracker_.ended([&] { engine::Menu::onTouchEnded(touch, event); });
}

void ScrollMenu::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    tracker_.cancelled([&] { engine::Menu::onTouchCancelled(touch, event); });
}

}  // namespace kzq
