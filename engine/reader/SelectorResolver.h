// Selector binding: the scene reader asks the selector's target (the document root
// or the owner, as the file says) for the function behind a menu item's or a
// control's selector name.
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Ref;

// A menu item was activated; the item is the sender.
using MenuItemHandler = MenuItem::Callback;
// A control sent an event it was bound for; the control is the sender.
using ControlHandler = Control::Handler;

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;

    // The function for a menu item's selector of `target`; an empty function when the
    // name is not one of target's (the reader then asks its own resolver, if any).
    virtual MenuItemHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName);
    // The function for a control's selector of `target`; empty as above.
    virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName);
};

}  // namespace engine
