/*
 * Builds the menu from a null-terminated argument list and stores each lift point before the base
 * class handles the touch; an item callback run from there would otherwise read the previous
 * touch's point.
 */
#include "kzq/ui/TouchPosMenu.h"

#include <cstdarg>
#include <vector>

#include "engine/input/Touch.h"

namespace kzq {

TouchPosMenu* TouchPosMenu::create(engine::MenuItem* item, ...) {
    std::vector<engine::MenuItem*> items;
    va_list rest;
    va_start(rest, item);
    // A null first argument ends the loop before va_arg is reached, leaving the list empty.
    for (engine::MenuItem* next = item; next != nullptr; next = va_arg(rest, engine::MenuItem*)) items.push_back(next);
    va_end(rest);
    auto* menu = new (std::nothrow) TouchPosMenu();
    if (!menu || !menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

TouchPosMenu* TouchPosMenu::createWithItem(engine::MenuItem* item) { return create(item, nullptr); }

void TouchPosMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchEndPos = touch->getLocation();
    Menu::onTouchEnded(touch, event);
}

}  // namespace kzq
