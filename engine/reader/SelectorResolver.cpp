/*
 * Both defaults return an empty function, so a subclass overrides only the kind it binds.
 */
#include "engine/reader/SelectorResolver.h"

namespace engine {

MenuItemHandler SelectorResolver::onResolveMenuItemSelector(Ref*, const std::string&) { return {}; }

ControlHandler SelectorResolver::onResolveControlSelector(Ref*, const std::string&) { return {}; }

}  // namespace engine
